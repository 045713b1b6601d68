/*
 * Exercises what a player does between runs, from raising factions and statues to finishing the
 * tutorial and moving between save slots. Most tests send requests with Ask, then compare the
 * purse, the task counters and the events with figures worked out from the fixture's price tables.
 * Raw instead returns the reply's bytes and then syncs the client. GetRaiseRes lists medal, cipee
 * and hiralion, in the order Purse takes them. Tasks are tracked before the actions they are to
 * count.
 */
#include "HomeBaseTest.h"
#include "battle/records/EquipAttr.h"
#include "framework/EventManager.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/requests/EquipRequests.h"
#include "progression/requests/Request.h"
#include "support/common/Hex.h"

namespace Quorin {
namespace {

using namespace PlayerRequests;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using IDs = std::vector<std::string>;
constexpr auto None = std::nullopt;

class HomeBase : public HomeBaseTest {
protected:
    /// The bytes of the reply to a request that has no client half; afterwards the client takes the server's copy.
    template <class... Args>
    Bytes Raw(std::string_view op, const Args&... args) {
        Bytes bytes;
        // The lambda fills `bytes` by reference with whatever is left in the reply. The sync comes
        // after it, so that Me() and MyRun() show the server's changes when a test looks at them.
        Request("Player", op, args...).Read([&](IReadableBuffer& reply) {
            bytes = reply.ReadBytes(reply.Available());
        });
        Client.SyncPlayer();
        Tick();
        return bytes;
    }
};

TEST_F(HomeBase, AFactionRisesAtThePriceOfEachNewLevel) {
    Track({"camp"}, InteractType::Get, 2);
    Track({"hero", "Auland"}, InteractType::Get, 5);
    Track({"xibi", "Hiralion"}, InteractType::Reduce);
    // Exactly the price of levels 1 and 2: 1 + 2 medals, 10 + 20 cipee, 2 + 4 hiralion.
    // CheckFactionUPGrage answers 2 while the faction is locked, 1 when the purse is too small and
    // 3 at the top level.
    Purse(3, 30, 6);
    EXPECT_EQ(Rules.CheckFactionUPGrage("Auland", Me()), 2);
    EXPECT_TRUE(Saves([&] { EXPECT_FALSE(Ask(FactionLevelUp, "Auland")); }));

    Unlock({"Auland"});
    EXPECT_EQ(Ask(FactionLevelUp, "Auland").Value, 1);
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(2, 20, 4));
    EXPECT_EQ(Ask(FactionLevelUp, "Auland").Value, 2);
    EXPECT_EQ(Rules.CheckFactionUPGrage("Auland", Me()), 1);
    EXPECT_EQ(Rules.GetHeroLevel("Delroy", Me()), 2);

    // The price table ends at level 4, so a fifth rise is refused with money to spare.
    Purse(99, 999, 99);
    EXPECT_TRUE(Ask(FactionLevelUp, "Auland") && Ask(FactionLevelUp, "Auland"));
    EXPECT_EQ(Rules.CheckFactionUPGrage("Auland", Me()), 3);
    EXPECT_FALSE(Ask(FactionLevelUp, "Auland"));
    EXPECT_TRUE(IsSaved());

    // Levels 2, 3 and 4 each count once for camp. The cipee paid is 10 + 20 + 30 + 40 = 100, the
    // hiralion 2 + 4 + 6 + 8 = 20.
    EXPECT_EQ(Counted("camp", InteractType::Get, 2), 3);
    EXPECT_EQ(Counted("Auland", InteractType::Get, 5), 1);
    EXPECT_EQ(Counted("hero", InteractType::Get, 5), std::ssize(Me().GetUnLockHeros()));
    EXPECT_EQ(Counted("xibi", InteractType::Reduce), 100);
    EXPECT_EQ(Counted("Hiralion", InteractType::Reduce), 20);

    StartRun({});
    // Inside a run SummonHeroLv decides the hero's level, not the faction's level 4.
    MyRun().SummonHeroLv = 1;
    EXPECT_EQ(Rules.GetHeroLevel("Delroy", Me()), 1);
}

TEST_F(HomeBase, EquipmentNeedsEveryPieceThatLeadsToIt) {
    Track({"equip", "weapon", "armor", "medicine", "decorations"});
    Track({"equip"}, InteractType::Change, 2);
    Purse(4, 69, 2);
    EXPECT_EQ(Rules.CheckEquipUnLock("RustedSword", Me()), 0);
    // -2 means that a piece leading to it is not owned yet, -1 that only the money is missing.
    EXPECT_EQ(Rules.CheckEquipUnLock("Sabre", Me()), -2);
    // Nothing in the table leads to Aegis, a level 7 piece with unlock type 1, so this throws
    // instead of returning a code.
    EXPECT_EQ(FailureOf([&] { Rules.CheckEquipUnLock("Aegis", Me()); }),
              "error equip id = Aegis, equip unlocktype = 1");
    EXPECT_EQ(FailureOf([&] { Rules.CheckEquipUnLock("Pie", Me()); }), "error equip id =Pie");

    Unlock({"Armory"});
    EXPECT_THAT(Me().GetUnLockEquips().Keys(), ElementsAre("RustedSword", "LinenGarb", "Saline"));
    EXPECT_TRUE(Ask(EquipUnLock, "Sabre"));
    // Sabre's 30&2&1 takes 2 medals, 30 cipee and 1 hiralion. Axe then leaves 9 cipee, one short
    // of the Ring.
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(2, 39, 1));
    EXPECT_FALSE(Ask(EquipUnLock, "Sabre"));
    EXPECT_EQ(Rules.CheckEquipUnLock("Reaper", Me()), -2);
    EXPECT_TRUE(Ask(EquipUnLock, "Axe"));
    EXPECT_EQ(Rules.CheckEquipUnLock("Reaper", Me()), -1);
    EXPECT_FALSE(Ask(EquipUnLock, "Ring"));
    Purse(0, 10, 0);
    EXPECT_TRUE(Ask(EquipUnLock, "Ring"));

    // Three pieces come with the Armory, then Sabre, Axe and Ring; only Sabre and Axe are of level
    // 2 or more.
    EXPECT_THAT((std::array{Counted("equip"), Counted("weapon"), Counted("armor"), Counted("medicine"),
                            Counted("decorations")}),
                ElementsAre(6, 3, 1, 1, 1));
    EXPECT_EQ(Counted("equip", InteractType::Change, 2), 2);
}

TEST_F(HomeBase, DefaultEquipmentMovesAndToggles) {
    Unlock({"Armory", "Armory"});
    EXPECT_THAT(Rules.GetDefaultEquipsID(Me()), ElementsAre("RustedSword", "LinenGarb", None, None, None));
    // Setting a piece in another slot moves it; setting it where it already is takes it off.
    // Position 5, one past the last slot, stands for none.
    Ask(SetDefaultEquip, "Ring", 2);
    Ask(SetDefaultEquip, "Ring", 3);
    Ask(SetDefaultEquip, "LinenGarb", 1);
    EXPECT_THAT(Rules.GetDefaultEquipsID(Me()), ElementsAre("RustedSword", None, None, "Ring", None));
    EXPECT_EQ(Rules.GetEquipPos(Me(), None), 5);
}

TEST_F(HomeBase, TheArmouryKeepsTheEnchantmentsOfARun) {
    Unlock({"Armory"});
    StartRun({});
    Carry({"RustedSword", "Ring"});
    ASSERT_TRUE(Ask(EquipRequests::DoEnchan, "RustedSword0", EnchantAttrType::Attack));
    ASSERT_TRUE(Ask(EquipRequests::DoEnchan, "Ring1", EnchantAttrType::Attack));
    // Copies enchantments from the run to the pieces the armoury owns, as separate objects with
    // equal values. Ring is not unlocked, so its enchantment has nowhere to be kept.
    Rules.EnchantEffectOnPlayer(Me());

    const auto worn = MyRun().AllEquips[0]->EnchantAttrs[0];
    const auto kept = Rules.GetEquipByID(Me(), "RustedSword")->EnchantAttrs[0];
    ASSERT_TRUE(kept && kept != worn);
    EXPECT_EQ(std::tie(kept->ID, kept->SrandSeed, kept->P0), std::tie(worn->ID, worn->SrandSeed, worn->P0));
    EXPECT_FALSE(Rules.GetEquipByID(Me(), "Ring"));
}

TEST_F(HomeBase, StatuesRiseToTheTopAndAChallengeLendsThemAll) {
    Track({"maxStatues"});
    Track({"idole"}, InteractType::Get, 5);
    Unlock({"Statue"});
    EXPECT_FALSE(Saves([&] { EXPECT_EQ(Ask(UpgradeIdol, "Coin").Reason, "LackOfIdolFragment"); }));
    // Enough for all five statues: 5 times 1 + 2 + 3 + 4 + 5 medals is 75, with 10 and 2 times
    // that in cipee and hiralion.
    Purse(75, 750, 150);
    EXPECT_EQ(Ask(UpgradeIdol, "Coin").Value, 1);
    // The limit is 5 plus the Coin effect: 1 at level 1, nothing when the run has its effects off,
    // and 9 in a challenge, which counts every statue as level 5.
    EXPECT_EQ(Rules.GetRuneLimit(Me()), 6);
    EXPECT_EQ(Rules.GetIdolEffectValue(Me(), "Coin", 77), 9);

    StartRun({});
    Arrange([](Player& p) { p.Run().IdolEffect = false; });
    EXPECT_EQ(Rules.GetRuneLimit(Me()), 5);
    Arrange([](Player& p) { p.Run().GameMode = GameMode::Fixed; });
    EXPECT_EQ(Rules.GetRuneLimit(Me()), 14);
    EXPECT_THAT(Rules.GetStatues(Me()).Values(), ElementsAre(5, 5, 5, 5, 5));
    EXPECT_THAT(Rules.GetStatues(Me(), true).Values(), ElementsAre(0, 1, 0, 0, 0));

    for (const char* statue : {"ATK", "Coin", "ES", "EN", "PT"}) {
        EXPECT_EQ(Counted("maxStatues"), 0);
        // Ends when the statue is at the top. For the last one the purse is empty as well, so
        // IdolLevelMax shows that the level is checked before the price.
        while (Ask(UpgradeIdol, statue)) {
        }
        EXPECT_EQ(Ask(UpgradeIdol, statue).Reason, "IdolLevelMax");
    }
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Counted("maxStatues"), 1);
    EXPECT_EQ(Counted("idole", InteractType::Get, 5), 5);
}

TEST_F(HomeBase, HeroesAtTheInnStayOutOfRuns) {
    Track({"prison", "heroToPerson"});
    Unlock({"Auland", "Chantigard"});
    EXPECT_EQ(FailureOf([&] { Rules.HeroEnterInn(0, "Delroy", Me()); }), "inn room need unlock 0");
    EXPECT_FALSE(Ask(AddInnRoom));
    // The two rooms cost 1 + 2 medals, 10 + 20 cipee and 2 + 4 hiralion. Money is left, but the
    // table has no third row, so the check gives 0.
    Purse(9, 90, 9);
    EXPECT_TRUE(Ask(AddInnRoom) && Ask(AddInnRoom));
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(6, 60, 3));
    EXPECT_EQ(Rules.CheckInnLevelUp(Me()), 0);

    Ask(InnHeroEnter, 0, "Delroy");
    Ask(InnHeroEnter, 1, "Pippa");
    EXPECT_EQ(FailureOf([&] { Rules.HeroEnterInn(0, "Yuly", Me()); }),
              "faild enter inn Yuly,inn room exit hero id=Delroy");
    EXPECT_THAT(Rules.GetInInnHeros(Me(), "Chantigard"), ElementsAre("Pippa"));
    EXPECT_EQ(Rules.GetCanBattleHeroList(Me()).size(), Me().GetUnLockHeros().size() - 2);
    EXPECT_THAT(Rules.GetCanBattleHeroList(Me(), "Auland"), Not(Contains("Delroy")));
    Ask(InnHeroRemove, 0);
    EXPECT_EQ(Rules.GetCanBattleHeroList(Me()).front(), "Delroy");
    EXPECT_EQ(Counted("prison"), 2);
    EXPECT_EQ(Counted("heroToPerson"), 2);
}

TEST_F(HomeBase, OfficersAreBoughtOnce) {
    Track({"gm", "gmDiplomatist"});
    Unlock({"Officer"});
    EXPECT_FALSE(Ask(UnLockOfficer, "Brewer"));
    Purse(5, 50, 10);
    EXPECT_TRUE(Ask(UnLockOfficer, "Brewer"));
    // Refused with 4 medals, 40 cipee and 8 hiralion in hand, so the reason is that the officer is
    // already owned.
    EXPECT_FALSE(Ask(UnLockOfficer, "Brewer"));
    EXPECT_FALSE(Reached(AchievementType::SocialButterfly));
    EXPECT_TRUE(Ask(UnLockOfficer, "Diplomatist"));
    EXPECT_TRUE(Reached(AchievementType::SocialButterfly));
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(3, 30, 6));
    EXPECT_EQ(Counted("gm"), 2);
    EXPECT_EQ(Counted("gmDiplomatist"), 1);

    Ask(SetDefault, "Brewer");
    EXPECT_EQ(Rules.GetDefaultOfficer(Me()), "Brewer");
    Ask(SetDefault, None);
    EXPECT_EQ(Rules.GetDefaultOfficer(Me()), None);
}

TEST_F(HomeBase, DefaultsForARunNeedTheirUnlocksAndAreNotSaved) {
    Unlock({"Auland"});
    Ask(UnlockDifficulty, 8);
    // The list is full with four, so Barlok only fits once Melissa has been toggled out, and he
    // goes to the end. Pippa is of another faction and is refused even with a place free.
    Arrange([](Player& p) { p.DefaultHeros.Set("Auland", {"Delroy", "Melissa", "Asimov", "Yuly"}); });
    EXPECT_FALSE(Saves([&] {
        EXPECT_FALSE(Ask(SelectFactionInAdjust, "Chantigard"));
        EXPECT_TRUE(Ask(SelectFactionInAdjust, "Auland"));
        EXPECT_FALSE(Ask(SelectDifficulty, Difficulty::Easy, 1));
        EXPECT_TRUE(Ask(SelectDifficulty, Difficulty::Hard, 3));
        EXPECT_FALSE(Ask(SelectHeroInAdjust, "Barlok"));
        EXPECT_TRUE(Ask(SelectHeroInAdjust, "Melissa"));
        EXPECT_FALSE(Ask(SelectHeroInAdjust, "Pippa"));
        EXPECT_TRUE(Ask(SelectHeroInAdjust, "Barlok"));
    }));
    EXPECT_FALSE(Rules.SetDefaultHeros(Me(), "Auland", {"Delroy", "Pippa"}));
    EXPECT_THAT(Me().DefaultHeros.At("Auland"), ElementsAre("Delroy", "Asimov", "Yuly", "Barlok"));
    EXPECT_EQ(std::tuple(Me().UnlockedDifficulty, Me().DefaultDifficulty, Me().DefaultSufferingLv),
              std::tuple(9, Difficulty::Hard, 3));
}

TEST_F(HomeBase, TheLastStepOfTheTutorialOpensWhatIsNotLocked) {
    Track({"completeguid"});
    // Step 8 names no next step, so moving on from it finishes the tutorial.
    Data.Config.GuideInfoDic = {{5, {.id = 5, .nextid = 8}}, {8, {.id = 8}}};
    Ask(StartGuide, 5);
    Ask(MoveOnGuide);
    EXPECT_EQ(Me().GuideID, 8);
    EXPECT_THAT(Me().GetUnLockBuilding(), IsEmpty());

    IDs heard;
    Subscriptions subscriptions;
    subscriptions.Listen(EventManager::Instance().VariousEventListeners, [&](std::string_view name) {
        if (name != "UnLockHero") heard.emplace_back(name);
    });
    Ask(MoveOnGuide);
    EXPECT_TRUE(Me().GuideFinished && IsSaved() && Reached(AchievementType::Adventurer));
    EXPECT_THAT(Me().GetUnLockBuilding(), ElementsAre("Auland", "Faction"));
    EXPECT_EQ(Me().GetUnLockHeros(), Data.Config.GetFactionInfo("Auland")->OriginalHeros());
    EXPECT_THAT(heard, ElementsAre("FinishGuide", "UnLockFaction", "UnLockBuilding", "UnLockBuilding"));
    EXPECT_EQ(Host.Preferences.At("FinishGuide"), 1);
    EXPECT_EQ(Counted("completeguid"), 1);
}

TEST_F(HomeBase, AChallengePaysOnceAndNeverInHardCore) {
    Data.Config.BattleFixedDic.Set(1, {.id = 1, .Rewards = "1&20&3"});
    EXPECT_FALSE(Rules.GetFixdModeReward(Me(), 1));
    StartRun({});
    // Passing ends the run and leaves a reward to be had. A second pass leaves none, so the purse
    // holds 1&20&3 just once.
    Rules.PassFixMode(Me(), 1);
    EXPECT_FALSE(Me().Info);
    EXPECT_TRUE(Rules.GetFixdModeReward(Me(), 1));
    Rules.PassFixMode(Me(), 1);
    EXPECT_FALSE(Rules.GetFixdModeReward(Me(), 1));
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(1, 20, 3));

    Data.Config.HardCoreInfo.DaySpan = {2};
    NewProfile(true);
    // In a hard-core profile even the first pass gives no reward.
    Rules.PassFixMode(Me(), 1);
    EXPECT_FALSE(Rules.GetFixdModeReward(Me(), 1));
}

TEST_F(HomeBase, OnlyTheClientsGainsCountForTasks) {
    Track({"xibi", "battlexibi", "Hiralion", "battleHiralion"});
    // The two lists run in parallel: 5 cipee and 7 medals. The cipee count once, although both
    // copies of the player gain them.
    Ask(AddMoney, IDs{"Cipee", "Medal"}, std::vector{5, 7});
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(7, 5, 0));
    // The last argument marks a gain from battle, which raises both the plain count and the battle
    // count.
    Rules.GetResource(Me(), RaiseRes::Hiralion, 3, true);
    EXPECT_THAT((std::array{Counted("xibi"), Counted("battlexibi"), Counted("Hiralion"), Counted("battleHiralion")}),
                ElementsAre(5, 0, 3, 3));
}

TEST_F(HomeBase, SlotsGoWithTheirTasks) {
    Track({"atk"});
    Tasks.Refresh(InteractType::Get, TaskOBJName::atk, 4);
    const PlayerPtr second = Ask(CreateNewPlayer, 2, false).Value;
    ASSERT_TRUE(Ask(EnterGameWithData, second));
    EXPECT_EQ(Counted("atk"), 0);
    // Taken while slot 0 still exists, since the bundle is what brings the slot and its count of 4
    // back after the deletion.
    const auto bundle = Ask(LoadLocalData).Value;

    EXPECT_TRUE(Ask(DeleteSaveData, 0) && Ask(DeleteSaveData, 1));
    EXPECT_FALSE(std::filesystem::exists(FakeSessionContainer::TaskFile("savedata0")));
    EXPECT_THAT(Ask(GetAllPlayerData).Value.Keys(), ElementsAre("savedata2"));
    EXPECT_FALSE(Ask(EnterGameWithData, bundle->PlayerDatas.At("savedata0")));

    EXPECT_TRUE(Ask(OverrideLocalData, bundle));
    ASSERT_TRUE(Ask(EnterGameWithData, Ask(GetAllPlayerData).Value.At("savedata0")));
    EXPECT_EQ(Counted("atk"), 4);

    PlayerExitGame();
    Tick();
    EXPECT_FALSE(Store().CurPlayer());
}

TEST_F(HomeBase, DevelopersSetUpARunByRequest) {
    const Bytes yes{1};
    StartRun({"Delroy"});
    EXPECT_EQ(Raw("EnterHallDirect"), Bytes{0});
    EXPECT_THAT(Raw("EndBuildAndGoHall", Me().ID), IsEmpty());
    EXPECT_EQ(Raw("BuildAddHero", "Yuly", 2), yes);
    EXPECT_EQ(Raw("BuildExchangeHero", "Pippa", "Yuly", 2), yes);
    // Removes by slot, so Delroy goes and Pippa, who took Yuly's slot 2, is the one hero left.
    EXPECT_EQ(Raw("BuildRemoveHero", 0), yes);
    EXPECT_THAT(MyRun().HeroIdInParty, ElementsAre(None, None, "Pippa", None));
    EXPECT_EQ(MyRun().AllHeros.size(), 1U);

    // Trinket places 0 and 1 are slots 2 and 3. A second Ring is accepted here, unlike with the
    // Set request.
    Raw("BuildAddTrinket", "Ring", 0);
    Raw("BuildAddTrinket", "Ring", 1);
    Raw("BuildExchangeTrinket", "CodeofDarkness", "Ring1", 1);
    Raw("BuildRemoveTrinket", "Ring0");
    EXPECT_THAT(MyRun().EquipId4Equipped, ElementsAre(None, None, None, "CodeofDarkness2", None));
    EXPECT_EQ(MyRun().AllEquips.size(), 1U);

    // The figures go in as cipee, hiralion, medal.
    EXPECT_EQ(Raw("ShowMeMoney", std::vector{1, 2, 3}).size(), 17U);
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(3, 1, 2));
    Raw("CompleteFinalTrial");
    Raw("FirstEnterGame");
    EXPECT_TRUE(Me().CompleteFinalTrial && Me().OldGame && IsSaved());
    Raw("DifficultyCheat", Me().ID);
    EXPECT_EQ(Me().UnlockedDifficulty, 255);
    EXPECT_FALSE(IsSaved());
}

TEST_F(HomeBase, RefusalsAndEchoesHoldNoMoreThanTheirFields) {
    EXPECT_FALSE(Saves([&] {
        // A refusal is the single byte 0. Success is 1 followed by two little-endian integers,
        // here 1 for Mini and 3 for the level.
        EXPECT_EQ(Raw("SelectDifficulty", Me().ID, static_cast<int>(Difficulty::Easy), 1), Bytes{0});
        EXPECT_EQ(Raw("SelectDifficulty", Me().ID, static_cast<int>(Difficulty::Mini), 3),
                  Hex("01 01 00 00 00 03 00 00 00"));
    }));
    EXPECT_EQ(Raw("DeleteSaveData", 1), Hex("01 FF FF FF FF"));

    Unlock({"Statue"});
    Arrange([](Player& p) { p.ChangeStatueLevel("ATK", 5); });
    // This refusal is false and its reason, with no level after them.
    WriteBuffer atTheTop;
    atTheTop.Write(false);
    atTheTop.Write(std::string("IdolLevelMax"));
    EXPECT_FALSE(Saves([&] { EXPECT_EQ(Raw("UpgradeIdol", "ATK"), atTheTop.Data()); }));

    int changes = 0;
    Subscriptions subscriptions;
    subscriptions.Listen(EventManager::Instance().VariousEventListeners,
                         [&](std::string_view name) { changes += name == "ResChange"; });
    EXPECT_EQ(Raw("AddMoney", IDs{"Cipee", "Medal"}, std::vector{5, 7}), Bytes{1});
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Me().GetRaiseRes(), ElementsAre(7, 5, 0));
}

} // namespace
} // namespace Quorin
