/*
 * Plays runs through client requests, from choosing a mode and team through difficulty, routes and
 * battles to the summary, and checks what each step leaves in the profile. Muster and StandOn
 * bring a test to a given point, Ask, Fight and Choose move it on, and Arrange edits the profile
 * directly. Several tests reload midway, so the rule must hold for saved state as well as for
 * state in memory. Config edits have to come before the request that reads them.
 */
#include "framework/FC.h"
#include "progression/officers/AwardCard.h"
#include "progression/profile/Refusal.h"
#include "progression/run/RunObserver.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using namespace TrialRequests;

class RunRulesTest : public RunTest {
public:
    // Levels keep the order of the run's effect list, where a newly added effect comes last, so
    // expected lists tell old effects from new ones.
    std::vector<int> EffectLevels() const {
        return FC::Map(MyRun().TrialBattleEffects, [](const auto& effect) { return effect->Lv; });
    }
    // Another route can be chosen only once no card is current. Each FinishCard must be accepted,
    // since a refused one would leave the loop on the same card.
    void SkipRoute() {
        while (MyRun().CurrentCard()) Ask(FinishCard);
    }
    // Shrinks the pool of effects from the end of its key order, so that a test can use it up.
    // Call it before any effect is drawn.
    void KeepBattleEffects(int count) {
        while (Data.BattleEffects.Count() > count) Data.BattleEffects.Remove(Data.BattleEffects.Keys().back());
    }
    std::vector<int> Gathered() const { return {MyRun().AbyssCoin, MyRun().Medal, MyRun().Cipee, MyRun().Hiralion}; }
};

TEST_F(RunRulesTest, ARefusedTeamChangesNothing) {
    NewProfile();
    Arrange([](Player& p) { p.UnLockHero("Yuly"); });
    Ask(CreateNewGame, GameMode::Faction, 0);
    // Each team differs from an acceptable one in a single part: the faction, then the hero, then
    // the officer.
    for (const auto& [faction, hero, officer] :
         {std::tuple("Pirates", "Yuly", false), {"Auland", "Ancel", false}, {"Auland", "Yuly", true}}) {
        TeamInfo team;
        team.Faction = faction;
        team.Heros = {hero};
        if (officer) team.AwardCard = "Brewer";
        EXPECT_FALSE(Ask(FinishAdjustTeam, team));
        EXPECT_TRUE(IsSaved());
    }
}

TEST_F(RunRulesTest, TheTeamSetsOutWithCopiesOfTheArmoury) {
    Arrange([](Player& p) {
        for (const char* id : {"RustedSword", "Saline"}) p.UnLockEquip(id);
        p.FactionLevelUp("Auland");
    });
    TeamInfo team;
    team.Faction = "Auland";
    team.Heros = {"Yuly", "Ward", "Ancel", "Delroy", "Melissa"};
    // LinenGarb was not unlocked, so it is dropped and its slot stays empty. The number in a run's
    // equip id counts the pieces taken, not the slots: Saline sits in slot 4 but becomes Saline1.
    team.Equips = {"RustedSword", "LinenGarb", {}, {}, "Saline"};
    Ask(CreateNewGame, GameMode::Faction, 0);
    ASSERT_TRUE(Ask(FinishAdjustTeam, team));

    // The party has four places, so Melissa, the fifth, joins AllHeros without standing in it.
    EXPECT_EQ(MyRun().HeroIdInParty, (SlotIDs{"Yuly", "Ward", "Ancel", "Delroy"}));
    EXPECT_THAT(FC::Map(MyRun().AllHeros, [](const auto& hero) { return hero->Lv; }), ElementsAre(1, 0, 1, 1, 1));
    EXPECT_EQ(MyRun().EquipId4Equipped, (SlotIDs{"RustedSword0", {}, {}, {}, "Saline1"}));
    // The armoury's own piece still has no UID, which shows that the run was given a copy.
    EXPECT_FALSE(Me().GetUnLockEquips().At("Saline")->UID);
    EXPECT_EQ(Me().DefaultHeros.At("Auland"), team.Heros);
}

TEST_F(RunRulesTest, ATeamConfirmedAgainWithoutAResetJoinsTheFirst) {
    Ask(CreateNewGame, GameMode::Faction, 0);
    TeamInfo team;
    team.Faction = "Auland";
    team.Heros = {"Yuly", "Ward", "Ancel", "Delroy"};
    ASSERT_TRUE(Ask(FinishAdjustTeam, team));
    team.Heros = {"Melissa", "Pippa"};
    ASSERT_TRUE(Ask(FinishAdjustTeam, team));

    EXPECT_THAT(HeroIDs(), ElementsAre("Yuly", "Ward", "Ancel", "Delroy", "Melissa", "Pippa"));
    // Two new heroes overwrite only the first two places, so Ancel and Delroy stay. The remembered
    // default team, in contrast, is replaced as a whole.
    EXPECT_EQ(MyRun().HeroIdInParty, (SlotIDs{"Melissa", "Pippa", "Ancel", "Delroy"}));
    EXPECT_EQ(Me().DefaultHeros.At("Auland"), team.Heros);
}

TEST_F(RunRulesTest, AHardCoreRunWithFewHeroesLeftTakesThemAllInTheirOrder) {
    const auto& heros = Data.Config.FactionInfoDic.At("Chantigard").GetAllHeros();
    Player p;
    for (const char* building : {"RavenEye", "Chantigard"}) p.UnLockBuilding(building);
    // The heroes are unlocked in reverse, so the expected order can only come from the faction's
    // own list. Two are fewer than a full team of four, which leaves the seed nothing to decide.
    for (const std::string& hero : {heros.at(2), heros.at(0)}) p.UnLockHero(hero);
    p.DefaultHeros.Add("Auland", {"Yuly"});
    for (const int seed : {1, 2, 3}) {
        Rules().AddHardCoreHeroAndFaction(p, seed);
        EXPECT_EQ(p.DefaultFaction, "Chantigard");
        // The Auland entry added above must be gone: a hard core profile keeps only the faction
        // chosen for it.
        EXPECT_THAT(p.DefaultHeros.Keys(), ElementsAre("Chantigard"));
        EXPECT_THAT(p.DefaultHeros.At("Chantigard"), ElementsAre(heros.at(0), heros.at(2)));
    }
}

TEST_F(RunRulesTest, TheDifficultyDrawsOnlyEffectsTheRunLacks) {
    KeepBattleEffects(3);
    const std::string held = Data.BattleEffects.Keys().at(1);
    Data.Config.DifficultyInfoDic.At("Hard").OriginalBE = 2;
    Muster();
    // With three effects in the pool and one already held, the two that Hard draws must be exactly
    // the others. Drawing the held one again would leave a key missing.
    Arrange([&](Player& p) { p.Run().AddBattleEffect(held); });
    Ask(FinishSelectDiff, Difficulty::Hard, 1);
    const auto ids = FC::Map(MyRun().TrialBattleEffects, [](const auto& effect) { return effect->ID; });
    EXPECT_THAT(ids, testing::UnorderedElementsAreArray(Data.BattleEffects.Keys()));
    EXPECT_EQ(ids.front(), held);
}

TEST_F(RunRulesTest, BadRequestsAreRefused) {
    EXPECT_FALSE(Ask(GiveUpGame));
    // A handler that fails answers as well, so that no screen waits for good.
    Reply<> failed{.Accepted = true};
    // The reply starts out accepted, so the checks pass only if the callback really ran and
    // overwrote it.
    CreateNewGame(static_cast<GameMode>(7), 0, [&](const Reply<>& reply) { failed = reply; });
    Tick();
    EXPECT_THAT(TakeErrors(), ElementsAre("unknown game mode : 7"));
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Reason, Refusal::ServerError);

    Muster();
    StandOn({"Tavern"});
    EXPECT_FALSE(Ask(EnterPrepareForBattleDestinyCard));
    EXPECT_FALSE(Ask(SummeryRaiseRes));
    // These two are sent without a reply callback, so the logged errors are the sign that they
    // failed.
    ReqAcceptBattleResult();
    TryBetInCasino(true, 0);
    Tick();
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_TRUE(Ask(GiveUpGame));
    EXPECT_EQ(Me().Info, nullptr);
}

TEST_F(RunRulesTest, GivingUpWithoutARunWritesNoSlot) {
    // The file is removed first, so if it exists afterwards, the refused request must have written
    // it.
    std::filesystem::remove(FakeSessionContainer::SlotFile(Me().ID));
    EXPECT_FALSE(Ask(GiveUpGame));
    EXPECT_FALSE(std::filesystem::exists(FakeSessionContainer::SlotFile(Me().ID)));
}

TEST_F(RunRulesTest, OnlyANewFactionRunEndsAFinishedOne) {
    struct Ends : RunObserver {
        int Count = 0;
        void CheckOnGameEnd(Player&) override { ++Count; }
    } ends;
    // The observer is a local object, so the usual one has to be put back before the test ends.
    RunObserver* const usual = std::exchange(Client.Observer, &ends);
    const int challenge = Data.Config.BattleFixedDic.Keys().front();
    for (const auto& [mode, expected] : {std::pair(GameMode::Fixed, 0), {GameMode::Faction, 1}}) {
        Muster();
        // An empty road makes the run count as finished.
        StandOn({});
        // Reset after Muster, so that only the request below is counted.
        ends.Count = 0;
        ASSERT_TRUE(Ask(CreateNewGame, mode, challenge));
        EXPECT_EQ(ends.Count, expected);
        EXPECT_EQ(MyRun().GameMode, mode);
        EXPECT_FALSE(MyRun().GameCleared());
    }
    Client.Observer = usual;
}

TEST_F(RunRulesTest, GentleDifficultiesBringHelp) {
    const std::tuple<Difficulty, int, std::vector<std::string>> cases[]{
        {Difficulty::Mini, 10, {"FullEnergeAndCardUsage", "GenExtraCardByDiff"}},
        {Difficulty::Easy, 10, {"FullEnergeAndCardUsage", "GenExtraCardByDiff"}},
        {Difficulty::Normal, 0, {"HalfEnergeAndCardUsage"}},
        {Difficulty::Suffering, 0, {}},
    };
    for (const auto& [difficulty, coins, buffs] : cases) {
        Muster("Auland");
        Ask(FinishSelectDiff, difficulty, 3);
        EXPECT_EQ(MyRun().AbyssCoin, coins);
        EXPECT_EQ(MyRun().ExtraBattleBuff_Unlimited, buffs);
        EXPECT_EQ(Me().DefaultDifficulty, difficulty);
    }
    // Looks at the last case, Suffering at 3, whose row is keyed by name and number together. At
    // 1, as in the tests with Hard, the key is the bare name.
    EXPECT_THAT(EffectLevels(), SizeIs(Data.Config.DifficultyInfoDic.At("Suffering3").OriginalBE));
}

TEST_F(RunRulesTest, EachLaterRouteRaisesTheEffectsAndAddsOneWhileAnyIsLeft) {
    KeepBattleEffects(3);
    Data.Config.DifficultyInfoDic.At("Hard").OriginalBE = 2;
    Muster();
    Ask(FinishSelectDiff, Difficulty::Hard, 1);
    // The first route leaves the two starting effects at level 1. While it is under way, no other
    // route is accepted.
    EXPECT_TRUE(Ask(SelectTrialRoute, 2));
    EXPECT_FALSE(Ask(SelectTrialRoute, 0));
    EXPECT_THAT(EffectLevels(), ElementsAre(1, 1));

    SkipRoute();
    // The map has three routes, so -1 and 3 lie just outside the valid indices 0 to 2.
    for (const int outside : {-1, 3}) EXPECT_FALSE(Ask(SelectTrialRoute, outside));
    Ask(SelectTrialRoute, 0);
    // The second route raises 1, 1 to 2, 2 and adds the last effect of the pool at level 1. The
    // third raises all of them and has nothing left to add.
    EXPECT_THAT(EffectLevels(), ElementsAre(2, 2, 1));
    SkipRoute();
    Ask(SelectTrialRoute, 1);
    Reload();
    EXPECT_THAT(EffectLevels(), ElementsAre(3, 3, 2));
}

TEST_F(RunRulesTest, TheHereticAndGentleRoadsHoldTheEffectsBack) {
    Data.Config.DifficultyInfoDic.At("Hard").OriginalBE = 1;
    // Under the Heretic a later route still adds an effect but raises none: one at the start plus
    // one for the second route gives 1, 1. Normal has no effects at all.
    for (const auto& [difficulty, levels] :
         {std::pair(Difficulty::Hard, std::vector{1, 1}), {Difficulty::Normal, {}}}) {
        Muster("Auland", "Heretic");
        Ask(FinishSelectDiff, difficulty, 1);
        Ask(SelectTrialRoute, 0);
        SkipRoute();
        Ask(SelectTrialRoute, 1);
        EXPECT_EQ(EffectLevels(), levels);
    }
}

TEST_F(RunRulesTest, AWinPaysAndALossIsPassedOverAndBothCostTheFallen) {
    Muster("Auland", "RoyalAmbassador");
    StandOn({"TrappedCaravan", "Elite", "Normal"});
    const auto offerAReward = [this] {
        Arrange([](Player& p) { p.Run().BattleReward = std::make_shared<BattleReward>(); });
    };
    offerAReward();
    // The lost caravan pays nothing and drops the offered reward, yet the first hero, left with 0
    // health, still dies. The run moves on to the next card.
    Fight(WinInfo::ProtectFail, {0, 1, 100, 100});
    EXPECT_THAT(Gathered(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(MyRun().BattleReward, nullptr);

    offerAReward();
    // The first place is already empty, so its 0 adds no death. The third hero falls, which makes
    // two dead in all.
    Fight(WinInfo::Win, {0, 50, 0, 50});
    EXPECT_THAT(Gathered(), ElementsAre(7, 12, 7, 8));
    EXPECT_NE(MyRun().BattleReward, nullptr);
    EXPECT_EQ(MyRun().HeroIdInParty, (SlotIDs{{}, "Melissa", {}, "Yuly"}));
    EXPECT_THAT(MyRun().AllDeadHeros(), SizeIs(2));
    EXPECT_EQ(MyRun().BattleResult, nullptr);

    // With CanDead off, four heroes at 0 health add nothing to the dead. The run still counts as
    // cleared, because a lost ordinary battle is passed over and this was the last card.
    Arrange([](Player& p) { p.Run().CanDead = false; });
    Fight(WinInfo::AllDead, {0, 0, 0, 0});
    EXPECT_THAT(MyRun().AllDeadHeros(), SizeIs(2));
    EXPECT_TRUE(MyRun().GameCleared());
}

TEST_F(RunRulesTest, ABossKeepsItsWoundsUntilItIsBeaten) {
    Muster("Chantigard", "PlagueResearcher");
    StandOn({"Boss"});
    // Unlike an ordinary battle, a lost boss battle does not advance the floor. The boss's
    // remaining 300 health, the result and the limited buff must all survive the reload for the
    // next try.
    Fight(WinInfo::AllDead, {0, 0, 0, 0}, {{"Yan", 300}});
    Reload();
    EXPECT_EQ(Floor(), 0);
    EXPECT_EQ(MyRun().BossHpInfos.value().At("Yan"), 300);
    EXPECT_NE(MyRun().BattleResult, nullptr);
    EXPECT_EQ(MyRun().ExtraBattleBuff_Limited.At("BattleEnemy1HP"), 1);

    Fight();
    // Winning clears everything that was kept for another attempt.
    EXPECT_FALSE(MyRun().BossHpInfos || MyRun().BossStatesHp || MyRun().BattleResult);
    EXPECT_EQ(Floor(), 1);
}

TEST_F(RunRulesTest, TheCouncilGainsHeroesAlsoAfterAReload) {
    // The numbers are team sizes after the Normal, Elite and Boss battles. The Boss brings a hero
    // under both officers, the Elite only under the Diplomatist.
    for (const auto& [officer, heroes] : {std::pair("Bishop", std::vector{4, 4, 5}), {"Diplomatist", {4, 5, 6}}}) {
        Muster("AncientCouncil", officer);
        StandOn({"Normal", "Elite", "Boss"});
        Reload();
        for (const int expected : heroes) {
            Fight();
            EXPECT_THAT(HeroIDs(), SizeIs(expected));
        }
        EXPECT_EQ(MyRun().NewHero, "AncientCouncil_" + HeroIDs().back());
    }
}

TEST_F(RunRulesTest, TheCouncilGainsNobodyFromAnEscapeOrWhenEveryoneHasJoined) {
    Muster("AncientCouncil", "Diplomatist");
    StandOn({"Escape", "Boss"});
    Choose(CardEventEnums::Escape);
    // Read before the fight, while the escape card is still the current one.
    const std::string prisoner = Current<DCEscape>().EscapeHeroInfo(Me(), Rules())->ID;
    Fight(WinInfo::Win, {0, 0, 0, 0});
    EXPECT_THAT(MyRun().AllDeadHeros(), SizeIs(0)) << "an escape battle costs no hero";
    // Four heroes plus the prisoner: the council adds nobody on top.
    EXPECT_THAT(HeroIDs(), SizeIs(5));
    EXPECT_EQ(HeroIDs().back(), prisoner);

    // Adds every hero still open to recruiting, so the boss battle finds nobody left to bring.
    Arrange([this](Player& p) {
        for (const std::string& id : Rules().Recruits(p)) p.Run().AddHeroInfo(std::make_shared<HeroInfo>(id));
    });
    const std::size_t everyone = HeroIDs().size();
    Fight();
    EXPECT_EQ(HeroIDs().size(), everyone);
    // NewHero keeps its earlier value when no one joins. Its prefix tells where the hero came
    // from.
    EXPECT_EQ(MyRun().NewHero, "Escape_" + prisoner);
}

TEST_F(RunRulesTest, TheSummaryAndItsOfficerPayOnce) {
    Muster("Chantigard", "CrystalDetector");
    StandOn({"Normal"});
    EXPECT_FALSE(Ask(SummeryRaiseRes));
    Fight();
    // The second request answers with the same amounts without adding them again; paying twice
    // would leave 12, 48, 24. The reload shows that the payment is remembered in the save.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_THAT(Ask(SummeryRaiseRes).Value.Values(), ElementsAre(6, 24, 12));
        EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(6, 24, 12));
        Reload();
    }
}

TEST_F(RunRulesTest, OfficersChangeTheRunAsItStarts) {
    using Change = std::function<void(PlayerInfo&)>;
    const auto mults = [](PlayerInfo& pi, float mult) { pi.MedalMult = pi.CipeeMult = pi.HiralionMult = mult; };
    // Lists what each officer changes at the start besides AwardCardID. An officer without an
    // entry must change nothing else, and the byte comparison below would show any stray
    // difference.
    const Table<Change> changes{
        {"Alchemist", [&](PlayerInfo& pi) { pi.CurrencyMult = 2, mults(pi, 0.5f); }},
        {"Brawler", [](PlayerInfo& pi) { pi.TavernCostMult = 2; }},
        {"Drummer", [](PlayerInfo& pi) { pi.ExtraBattleBuff_Unlimited = {"Gen100EnergeBySameFaction"}; }},
        {"Enchanter", [](PlayerInfo& pi) { pi.FreeEnchantTime = 3; }},
        {"FitnessEnthusiast", [](PlayerInfo& pi) { pi.AllHeros[0]->Lv = 0, pi.SummonHeroLv = 4; }},
        {"HRManager", [](PlayerInfo& pi) { pi.AddHeroInfo(std::make_shared<HeroInfo>("Ancel", 1)); }},
        {"Heretic", [](PlayerInfo& pi) { pi.TrialBattleEffectRaise = pi.IdolEffect = false; }},
        {"Instructor", [](PlayerInfo& pi) { pi.ExtraBattleBuff_Unlimited = {"GenExtraCardByAwardCard"}; }},
        {"MaterialTrader",
         [&](PlayerInfo& pi) {
             // The 25 coins the run starts with are taken away and booked as consumed.
             pi.CanGetAbyssCoin = false, pi.CurrencyMult = 0, pi.AbyssCoin = 0, pi.ConsumeNum = 25, mults(pi, 2);
         }},
        {"MinerApprentice", [](PlayerInfo& pi) { pi.Hiralion = 2; }},
        {"MiningMaster", [](PlayerInfo& pi) { pi.HiralionMult = 2; }},
        {"PlagueResearcher",
         [](PlayerInfo& pi) {
             pi.ExtraBattleBuff_Limited = {{"BattleEnemy1HP", 1}};
         }},
        {"RoyalAmbassador", [](PlayerInfo& pi) { pi.MedalMult = 2; }},
        {"SoulCustodian", [](PlayerInfo& pi) { pi.CanWounded = pi.CanRevive = false; }},
        {"VaultGuard", [](PlayerInfo& pi) { pi.AbyssCoin = 35, pi.GetAbyssCoinTotal = 10; }},
    };
    Player start;
    for (const char* hero : {"Yuly", "Ancel", "Ward"}) start.UnLockHero(hero);
    start.FactionLevelUp("Auland");
    Rules().CreateFactionMode(start, 1);
    start.Run().CurFaction = "Auland";
    start.Run().AbyssCoin = 25;
    start.Run().AddHeroInfo(std::make_shared<HeroInfo>("Yuly", 1));

    // Pins the number of officers, so that adding one makes this test fail until its effect has
    // been considered here.
    ASSERT_THAT(AwardCard::AllIDs(), SizeIs(22));
    for (const std::string& id : AwardCard::AllIDs()) {
        // Both copies start from the same state, so nothing carries over from one officer to the
        // next.
        const PlayerPtr led = start.Clone<Player>(), expected = start.Clone<Player>();
        Rules().SelectAwardCard(*led, id);
        expected->Run().AwardCardID = id;
        FC::SC(changes.GetOr(id, nullptr), expected->Run());
        EXPECT_TRUE(BytesOf(*led) == BytesOf(*expected)) << id;
    }
}

TEST_F(RunRulesTest, SteppingBackToTheTeamTakesTheOfficersGiftsBack) {
    Ask(CreateNewGame, GameMode::Faction, 0);
    TeamInfo team;
    team.Faction = "Auland";
    team.Heros = {"Yuly"};
    const auto setOutWith = [&](std::optional<std::string> officer) {
        team.AwardCard = std::move(officer);
        // Without the reset, the new team would join the one already confirmed, and the bytes
        // could not match.
        Ask(ResetTeam);
        Ask(FinishAdjustTeam, team);
        return BytesOf(MyRun());
    };
    // The run without an officer is the baseline that each later step back has to reproduce byte
    // for byte.
    const Bytes alone = setOutWith(std::nullopt);
    for (const std::string& id : AwardCard::AllIDs()) {
        setOutWith(id);
        EXPECT_TRUE(setOutWith(std::nullopt) == alone && !MyRun().FactionEffecEnchant) << id;
    }
}

TEST_F(RunRulesTest, HardCoreDaysFixTheRunAndArmTheLastBattle) {
    KeepBattleEffects(4);
    Data.Config.HardCoreInfo.DaySpan = {2};
    NewProfile(true);
    Ask(CreateNewGame, GameMode::Faction, 0);
    const Bytes first = BytesOf(Me());
    Ask(GiveUpGame);
    Ask(CreateNewGame, GameMode::Faction, 0);
    // Giving up and starting again on the same day must lead to the identical profile, so a
    // restart cannot change the faction, heroes or seed.
    EXPECT_EQ(BytesOf(Me()), first);

    std::vector<std::vector<int>> levels;
    for (int day = 1; day <= 22; ++day) {
        const int seed = ServerCopy().HardCoreInfo->randomSeed;
        Ask(CreateNewGame, GameMode::Faction, 0);
        EXPECT_EQ(MyRun().SrandSeed, seed);
        EXPECT_NE(Me().DefaultFaction, "RavenEye");
        EXPECT_THAT(Me().DefaultHeros.Values(), ElementsAre(SizeIs(4)));
        // The summary is accepted only for a finished run, so the road is emptied first.
        StandOn({});
        Ask(SummeryRaiseRes);
        // Each day's seed is the first draw of a generator started from the previous one, which
        // makes the whole chain follow from the first seed.
        EXPECT_EQ(ServerCopy().HardCoreInfo->randomSeed, SRandom(seed).Next());
        levels.push_back(Me().HardCoreInfo->battleEffects.Values());
    }
    // Index 0 holds the effects after day 1. They stand at level 1 after day 7, then rise on days
    // 8 and 10, in step with the span of 2. The fourth effect arrives on day 8 and trails by one;
    // the pool then has no more to add.
    EXPECT_THAT(levels[0], ElementsAre());
    EXPECT_THAT(levels[6], ElementsAre(1, 1, 1));
    EXPECT_THAT(levels[7], ElementsAre(2, 2, 2, 1));
    EXPECT_THAT(levels[9], ElementsAre(3, 3, 3, 2));
    Ask(CreateNewGame, GameMode::LastBattle, 0);
    // All four stand at 7, although the fourth had trailed the others by one, so levels stop
    // rising there.
    EXPECT_THAT(EffectLevels(), ElementsAre(7, 7, 7, 7));
}

TEST_F(RunRulesTest, OnlyTheClientsCopyReportsToTheObserver) {
    struct Diary : RunObserver {
        std::vector<std::string> Lines;
        void CheckOnGetItemInGame(const ITrialElem&) override { Lines.emplace_back("item"); }
        void CheckOnSelectAwardCard(const std::string& id) override { Lines.push_back(id); }
        void CheckOnUseCardFunc(const std::string& id) override { Lines.push_back(id); }
        void CheckOnSummary(Player&) override { Lines.emplace_back("summary"); }
        void HeroHealthStateChange(HeroHealtyState, HeroHealtyState) override { Lines.emplace_back("revived"); }
        void CheckOnGameEnd(Player&) override { Lines.emplace_back("end"); }
    } diary;
    // The exact list checks number as well as order, so a report repeated by the other copy of the
    // player would show as an extra line.
    RunObserver* const usual = std::exchange(Client.Observer, &diary);

    Muster("Auland", "Bishop");
    StandOn({"Tavern", "Altar"}, 1);
    Ask(ReqPurchaseHero, "Ward");
    Ask(FinishCard);
    // Ward, bought in the tavern, has to be dead for the ceremony to have someone to revive.
    Arrange([](Player& p) { p.Run().HeroDead("Ward"); });
    Choose(CardEventEnums::Ceremony);
    Ask(FinishCard);
    Ask(SummeryRaiseRes);
    // This request and the next may add only one "end" line between them.
    Ask(CreateNewGame, GameMode::Faction, 0);
    Ask(GiveUpGame);
    // Both copies report the officer.
    EXPECT_THAT(diary.Lines, ElementsAre("Bishop", "item", "item", "item", "item", "Bishop", "item", "Tavern",
                                         "revived", "summary", "end"));
    Client.Observer = usual;
}

} // namespace
} // namespace Quorin
