/*
 * Plays whole runs by looking at the run's state, sending the request that moves it on, and
 * repeating until the run is cleared. The tests then compare medals, saved bytes, party set-up and
 * battle terms with the configuration tables or with a second play. The choices and the battle
 * results come from one seeded generator, so the order of its draws decides how a run goes. After
 * each step the slot must be saved, and some tests also reload it there, so that the next step
 * starts from what was stored.
 */
#include "battle/messages/RunningBattle.h"
#include "battle/records/EquipAttr.h"
#include "battle/units/Hero.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

using namespace TrialRequests;

/// Plays runs on the shipped tables through requests alone. Battles are built for real, but decided by the dice.
class WholeRunsTest : public RunTest {
public:
    SRandom Dice{1};
    bool ReloadsEveryStep = false;
    // Filled by Enter and kept across the runs of one test, while each test starts with an empty
    // set because it gets a fixture of its own.
    std::set<std::string> CardsSeen;

    void PlayToTheEnd() {
        for (int step = 0; !MyRun().GameCleared(); ++step) {
            // A failed assertion inside Step leaves only Step, not this loop, so this bound is
            // what ends a run that no longer advances.
            ASSERT_LT(step, 200);
            Step();
            ASSERT_TRUE(IsSaved());
            if (ReloadsEveryStep) Reload();
        }
    }

    void PlayFactionRun(Difficulty difficulty) {
        Ask(CreateNewGame, GameMode::Faction, 0);
        Ask(ResetTeam);
        TeamInfo team;
        // On hard mode the profile fixes the faction and nothing is drawn here; otherwise one draw
        // picks among the factions that have default heroes.
        team.Faction = Me().OnHardMode() ? Me().DefaultFaction : FC::GetRandomOne(Me().DefaultHeros.Keys(), Dice);
        team.Heros = Me().DefaultHeros.At(team.Faction);
        team.Equips = Me().GetDefaultEquips();
        team.AwardCard = FC::TryGetRandomOne(Me().GetUnLockOfficers(), nullptr, Dice);
        ASSERT_TRUE(Ask(FinishAdjustTeam, team));
        Ask(FinishSelectDiff, difficulty, Dice.Next(1, 17));
        PlayToTheEnd();
        EXPECT_TRUE(Ask(SummeryRaiseRes));
    }

private:
    // Makes one move, chosen from the state alone. A new card is first entered; a later step finds
    // its result and either fights or uses the service and finishes the card. Nothing is
    // remembered between steps, which is why a reload may come between them.
    void Step() {
        const DestinyCardPtr card = MyRun().CurrentCard();
        if (!card) {
            const auto isOpen = [](const auto& route) { return !route->Finished(); };
            // Picks the first unfinished route, so routes are taken in the order of the map.
            ASSERT_TRUE(Ask(SelectTrialRoute, FC::IndexOf(MyRun().Map().TrialRoutes, isOpen)));
        } else if (!card->Result) {
            Enter(*card);
        } else if (card->Result->BattleType) {
            Battle(*card);
        } else {
            UseService(*card);
            Ask(FinishCard);
        }
    }

    void Enter(const DestinyCard& card) {
        CardsSeen.insert(card.ID);
        const auto isAvailable = [&](int event) { return Rules().EventAvalible(Me(), event); };
        const auto event = FC::TryGetRandomOne(Data.Config.DestinyCardInfoDic.At(card.ID).Events(), isAvailable, Dice);
        // Tests whether an event was found, not its number, so an event numbered 0 would still be
        // selected. A card with no available event is entered through battle preparation instead.
        ASSERT_TRUE(event ? Ask(SelDestinyCardEvent, *event) : Ask(EnterPrepareForBattleDestinyCard));
    }

    // The answers are ignored, so a refused purchase or bet does not fail the run.
    void UseService(const DestinyCard& card) {
        if (const auto* tavern = dynamic_cast<const DCTavern*>(&card)) {
            for (const std::string& hero : tavern->HerosForPurchase) Ask(ReqPurchaseHero, hero);
        }
        if (card.ID == "Casino") {
            // The side alternates with the stake: false for 1 and 3, true for 2 and 4.
            for (int bet = 1; bet <= 4; ++bet) Ask(TryBetInCasino, bet % 2 == 0, bet);
        }
    }

    void Battle(const DestinyCard& card) {
        std::optional<HeroInfos> prisoner;
        if (const auto* escape = dynamic_cast<const DCEscape*>(&card))
            prisoner = {escape->EscapeHeroInfo(Me(), Rules())};
        // The battle gets the card's own seed instead of a draw from Dice.
        RunningBattle::Begin({Me().Info, Client.PlayerManager().GetStatues(Me())}, *card.Result->BattleType,
                             card.SrandSeed, prisoner);

        const bool won = Dice.Next(0, 4) > 0;
        // Drawn after a win as well as after a loss, so both outcomes use up the same two draws
        // and later choices do not shift.
        const int luckless = Dice.Next(0, 8);
        Fight(won ? WinInfo::Win : WinInfo::OverTime, {100, luckless, luckless, 100}, BossLeftOn(card));
    }

    // Reports 50 for the boss whatever the outcome, and an empty table for other cards. A boss
    // card must have its BossID by now, or value() throws.
    static Table<int> BossLeftOn(const DestinyCard& card) {
        const auto* boss = dynamic_cast<const DCBoss*>(&card);
        return boss ? Table<int>{{boss->BossID.value(), 50}} : Table<int>{};
    }
};

constexpr std::array Difficulties{Difficulty::Mini, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                  Difficulty::Suffering};

TEST_F(WholeRunsTest, FactionRunsMeetEveryCardAndEndInStep) {
    for (int run = 0; CardsSeen.size() < 21; ++run) {
        ASSERT_LT(run, 60) << testing::PrintToString(CardsSeen);
        const int medals = Me().Medal;
        // Runs 0 to 2 take Mini, Easy and Normal. From run 3 on the index is 3 or 4: run 3 gives
        // min(3, 4) = 3, run 4 gives min(4, 3) = 3, run 5 gives min(5, 4) = 4, and then Hard and
        // Suffering alternate.
        ASSERT_NO_FATAL_FAILURE(PlayFactionRun(Difficulties[std::min(run, 3 + run % 2)]));
        EXPECT_EQ(Me().Medal, medals + MyRun().Medal * MyRun().DifficultyRow().P);
        Ask(ResetGame);
    }
}

TEST_F(WholeRunsTest, ASlotReloadedAtEveryStepEndsTheSame) {
    for (const bool hardCore : {false, true}) {
        if (hardCore) NewProfile(true);
        const PlayerPtr start = ServerCopy().Clone<Player>();
        const auto play = [&](bool reloading) {
            // Saves a clone, so that playing cannot change start and the second play begins from
            // the same profile as the first.
            Store().Save(start->Clone<Player>());
            Reload();
            // The clock and the dice start afresh too, which leaves reloading as the only
            // difference between the two plays.
            Time = ManualClock();
            Dice = SRandom(7);
            ReloadsEveryStep = reloading;
            for (const Difficulty difficulty : Difficulties) PlayFactionRun(difficulty);
            return BytesOf(ServerCopy());
        };
        const Bytes straight = play(false);
        EXPECT_TRUE(play(true) == straight) << hardCore;
    }
    // Five days for five difficulties: the second play began from start again, so its runs do not
    // add to those of the first.
    EXPECT_EQ(Me().HardCoreInfo->GameDay, 5);
}

TEST_F(WholeRunsTest, EveryChallengeIsPassedAndPaysOnlyItsChest) {
    ReloadsEveryStep = true;
    const auto enchantments = [&] {
        std::vector<int> values;
        for (const EquipPtr& equip : MyRun().AllEquips) {
            for (const auto& enchantment : FC::RemoveNullElems(equip->EnchantAttrs)) values.push_back(enchantment->P0);
        }
        return values;
    };
    // Without this, an empty or short table would let the loop below pass with little or nothing
    // checked.
    ASSERT_GE(Data.Config.BattleFixedDic.Count(), 6);
    for (const auto& [index, row] : Data.Config.BattleFixedDic) {
        SCOPED_TRACE(index);
        // From zero, the medals at the end must equal the chest alone, so medals paid by the run
        // itself would show.
        Arrange([](Player& p) { p.Medal = 0; });
        Ask(CreateNewGame, GameMode::Fixed, index);
        EXPECT_EQ(HeroIDs(), row.GetHeros());
        // The init capture makes row a plain reference inside the lambda, which also works where a
        // compiler cannot capture a structured binding.
        FC::ForEach(MyRun().GetHerosInParty(), [&, &row = row](int slot, const HeroInfoPtr& hero) {
            // Lv counts from 0 and the table from 1, so Lv 0 must match "1".
            EXPECT_EQ(std::to_string(hero->Lv + 1), row.GetHeroLV()[slot]);
            EXPECT_EQ(hero->CurrentCardType(), row.GetHerosCardType()[slot]);
            // Runes are written as numbers without separators, so 1, 0, 2 is compared as "102".
            EXPECT_EQ(fmt::format("{:d}", fmt::join(hero->Runes, "")), row.GetHeroRunes()[slot]);
        });
        const auto preset = enchantments();
        PlayToTheEnd();
        EXPECT_EQ(enchantments(), preset);

        // The chest is refused before the pass, paid once after it, and refused the second time.
        EXPECT_FALSE(Ask(GetFixedModeReward, index));
        EXPECT_TRUE(Ask(PassFixedMode, index));
        EXPECT_TRUE(Ask(GetFixedModeReward, index));
        EXPECT_FALSE(Ask(GetFixedModeReward, index));
        EXPECT_EQ(std::to_string(Me().Medal), row.GeRewards()[0]);
        EXPECT_TRUE(IsSaved());
    }
}

TEST_F(WholeRunsTest, ABattleGetsTheRunsOfficerDifficultyAndStatues) {
    Muster("Auland", "PlagueResearcher");
    Ask(FinishSelectDiff, Difficulty::Normal, 1);
    // Sets known values for the statue, so that PT at level 1 gives the 50 energy expected below,
    // whatever the table held.
    Data.Config.idolEffects.At("PT") = {0, 50};
    const StatueLevels statues{{"ATK", 0}, {"Coin", 0}, {"ES", 0}, {"EN", 0}, {"PT", 1}};
    const auto running = RunningBattle::Begin({Me().Info, statues}, "Normal", 1);
    BattlePVE& battle = *running->Battle;

    EXPECT_EQ(MyRun().Terms().AwardCardID, "PlagueResearcher");
    EXPECT_EQ(battle.Energy, 50);
    EXPECT_EQ(battle.Map().GetAllWarriorsOfTeam(Teams::Enemy).at(0)->MaxHP, 1);
    Hero* hero = battle.Heros[0];
    hero->HP = 1;
    battle.AddHP(hero, 20);
    // Healing 20 from 1 HP ends at 31 and not 21, so 30 was added, half as much again.
    EXPECT_EQ(hero->HP, 31);
}

TEST_F(WholeRunsTest, TheLastBattleBringsEveryoneAgainstSakia) {
    Ask(CreateNewGame, GameMode::LastBattle, 0);
    EXPECT_THAT(HeroIDs(), testing::UnorderedElementsAreArray(Me().GetUnLockHeros()));
    EXPECT_EQ(MyRun().HeroIdInParty, SlotIDs(4));
    EXPECT_EQ(MyRun().Terms().BossID, "Sakia");

    // The run starts with the party still equal to a fresh SlotIDs(4), so a hero is placed by hand
    // before it is played.
    Arrange([](Player& p) { p.Run().InTeam("Yuly", 0); });
    PlayToTheEnd();
    EXPECT_TRUE(Me().CompleteFinalTrial);
    EXPECT_THAT(Ask(SummeryRaiseRes).Value.Values(), testing::Each(0));
}

} // namespace
} // namespace Quorin
