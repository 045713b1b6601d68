/*
 * Drives the achievements through the hooks that a run and its battles call, and checks which ones
 * are reached and which stay out. Most tests set up a run, call a hook and read the result with
 * Take, which also clears the Done flags so that the next expectation starts empty. The later
 * tests go through the file "achv": progress must survive it, a short file is completed, and a
 * damaged one is put aside instead of being overwritten unseen.
 */
#include "HomeBaseTest.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/records/EquipFactory.h"
#include "framework/Files.h"
#include "progression/achievements/TrackedAchievements.h"
#include "progression/run/RunObserver.h"

namespace Quorin {
namespace {

using enum AchievementType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class Feat : public HomeBaseTest {
protected:
    /// What has been reached since the last call.
    Names Take() {
        Names reached;
        for (const auto& each : Feats.Achievements) {
            // Clearing Done while reading matters twice: a name is reported once, and the
            // achievement is open to be tested again, which a done one is not. The names come in
            // the order of the list, not in that of reaching them.
            if (std::exchange(each->Done, false)) reached.push_back(EnumName(each->AchievementType()));
        }
        return reached;
    }
    Names End(const std::string& type, WinInfo winner = WinInfo::Win, HeroHPPercents hp = {9, 9, 9, 9}) {
        Feats.CheckOnBattleEnd(MyRun(), type, winner, hp);
        return Take();
    }
    Names Gain(const std::string& equipID) {
        MyRun().AddAndSetEquip(EquipFactory::Instance().CreateEquip(equipID));
        return Take();
    }
    // Replaces the hero data, so that achievements asking for all heroes can be reached with the
    // few named here.
    void NeedOnlyHeroes(const Names& ids) {
        Data.Heros.Clear();
        for (const auto& id : ids) Data.Heros.Add(id, {.Skills = Names{"Artisan"}});
    }
};

TEST_F(Feat, OfTheEndOfARun) {
    const struct {
        int Floor;
        // Qualified because the member of the same name hides the type inside this struct.
        Quorin::Difficulty Difficulty;
        int Suffering, Spent;
        Names Reached;
    } cases[] = {
        {0, Difficulty::Suffering, 16, 100, {"ProbationaryMerchant"}},
        {1, Difficulty::Normal, 16, 99, {"Rookie"}},
        {1, Difficulty::Hard, 16, 0, {"Rookie", "DungeonConqueror", "MasterOfTactic"}},
        {1, Difficulty::Suffering, 9, 0, {"Rookie", "DungeonConqueror", "MasterOfTactic"}},
        {1, Difficulty::Suffering, 10, 0, {"Rookie", "BestCommander", "DungeonConqueror", "MasterOfTactic"}},
    };
    StartRun({});
    // All rows share one run, so each must overwrite the floor and the three values that the row
    // before left behind.
    for (const auto& run : cases) {
        MyRun().Map().CurRoute()->CurFloor = run.Floor;
        std::tie(MyRun().Difficulty, MyRun().SufferingLv, MyRun().ConsumeNum) =
            std::tie(run.Difficulty, run.Suffering, run.Spent);
        RunObserver::Current().CheckOnSummary(Me());
        EXPECT_EQ(Take(), run.Reached);
    }
}

TEST_F(Feat, OfTheEndOfABattle) {
    NeedOnlyHeroes({"Delroy", "Pippa", "Alrik"});
    StartRun({"Delroy"});
    EXPECT_THAT(End("Boss", WinInfo::AllDead), IsEmpty());
    EXPECT_THAT(End("Boss"), ElementsAre("PerfectVictory", "LetsSolo", "OneWithNothing"));
    // Owning one item is enough to rule out OneWithNothing from here on.
    Gain("Saline");
    EXPECT_THAT(End("Protect", WinInfo::Win, {25, 0, 0, 0}), ElementsAre("LetsSolo", "HeartOfGold"));

    StartRun({"Morchil", "Ancel", "Alrik", "Delroy"});
    Gain("Saline");
    EXPECT_THAT(End("Normal", WinInfo::Win, {0, 0, 25, 0}), ElementsAre("DuelOfDestiny", "Survival"));
    MyRun().OutTeam(0);
    // A wound spoils PerfectVictory until ResetOnBattleStart clears it, which is why the next Boss
    // win brings nothing and the one after it does.
    Feats.GetAchievement<Achievements::PerfectVictory>()->WoundedTrigger();
    EXPECT_THAT(End("Boss"), IsEmpty());
    Feats.ResetOnBattleStart();
    // Delroy and Alrik have already been in won battles, so Pippa is the last of the three heroes
    // that Versatility still needs.
    MyRun().HeroIdInParty[0] = "Pippa";
    EXPECT_THAT(End("Boss"), ElementsAre("PerfectVictory", "Versatility"));
}

TEST_F(Feat, OfTheLastBattleInHardCore) {
    NeedOnlyHeroes({"Pippa"});
    StartRun({});
    MyRun().GameMode = GameMode::LastBattle;
    // The mode alone is not enough: this win comes before the day span and the hard core data are
    // filled in.
    EXPECT_THAT(End("Normal"), IsEmpty());
    Data.Config.HardCoreInfo.DaySpan = {2};
    Me().HardCoreInfo.emplace().GameDay = 19;
    // Day 19 still earns Blitzkrieg and day 20 no longer does, with the span set to 2. Breaker
    // does not depend on the day.
    EXPECT_THAT(End("Normal"), ElementsAre("Blitzkrieg", "Breaker"));
    Me().HardCoreInfo->GameDay = 20;
    EXPECT_THAT(End("Normal"), ElementsAre("Breaker"));
    MyRun().GameMode = GameMode::Faction;
    EXPECT_THAT(End("Normal"), IsEmpty());
}

TEST_F(Feat, OfWhatARunGathers) {
    StartRun({});
    EXPECT_THAT(Gain("Sabre"), IsEmpty());
    EXPECT_THAT(Gain("Reaper"), ElementsAre("WeaponMaster"));
    // Take has cleared the flag, yet a second Reaper does not reach WeaponMaster again.
    EXPECT_THAT(Gain("Reaper"), IsEmpty());
    EXPECT_THAT(Gain("Ring"), IsEmpty());
    EXPECT_THAT(Gain("CodeofDarkness"), ElementsAre("JewelryMaster"));
    EXPECT_THAT(Gain("Aegis"), ElementsAre("ArmorMaster"));
    EXPECT_THAT(Gain("Elixir"), ElementsAre("Artifacts"));

    StartRun({});
    for (int heroes = 1; heroes <= 20; ++heroes) {
        ServerCopy().Run().AddHeroInfo(std::make_shared<HeroInfo>("Delroy"));
        // Heroes added to the server's copy must not count. In the last round that copy holds
        // twenty new heroes and the player's run nineteen, and nothing is reached; the twentieth
        // of the player's own brings Warband after the loop.
        EXPECT_THAT(Take(), IsEmpty());
        MyRun().AddHeroInfo(std::make_shared<HeroInfo>("Delroy"));
    }
    RunObserver::Current().CheckOnUseCardFunc("Casino");
    EXPECT_THAT(Take(), ElementsAre("Warband"));
    RunObserver::Current().CheckOnUseCardFunc("Tavern");
    EXPECT_THAT(Take(), ElementsAre("Mercenary"));
}

TEST_F(Feat, OfARaiseThatLeavesEveryFactionRaisable) {
    Purse(99, 999, 99);
    Unlock({"Auland", "Chantigard", "GuardiansOfNature", "AncientCouncil"});
    Ask(PlayerRequests::FactionLevelUp, "Auland");
    EXPECT_THAT(Take(), IsEmpty());
    // With four factions unlocked the raise reached nothing; the fifth makes the same request
    // reach PerfectJourney.
    Unlock({"RavenEye"});
    Ask(PlayerRequests::FactionLevelUp, "Auland");
    EXPECT_THAT(Take(), ElementsAre("PerfectJourney"));
}

TEST_F(Feat, OfABattleAreSetBackToAnEarlierPointByAnUndoUnlessReachedSince) {
    auto& hunter = *Feats.GetAchievement<Achievements::LegendaryHunter>();
    auto& flawless = *Feats.GetAchievement<Achievements::PerfectVictory>();
    auto& slayer = *Feats.GetAchievement<Achievements::Slayer>();
    hunter.Parts = {"YanHide"};
    // The snapshot holds one part and no wound, the state that TakeBack must restore.
    const auto kept = Feats.KeepBattleCounts();

    hunter.Parts.push_back("YanTusks");
    flawless.Wounded = true;
    slayer.UniqueSigns[7] = {};
    auto& seen = *Feats.GetAchievement<Achievements::SeeTheWorld>();
    seen.Bosses = {"Yan"};
    Feats.TakeBack(kept);
    EXPECT_THAT(hunter.Parts, ElementsAre("YanHide"));
    EXPECT_FALSE(flawless.Wounded);
    EXPECT_THAT(slayer.UniqueSigns, IsEmpty()) << "its units belong to the battle left behind";
    EXPECT_THAT(seen.Bosses, ElementsAre("Yan")) << "it gathers over every battle";

    hunter.Parts.push_back("YanTusks");
    // A done achievement keeps what it has gathered, so this time TakeBack leaves both parts in
    // place.
    hunter.Done = true;
    Feats.TakeBack(kept);
    EXPECT_THAT(hunter.Parts, ElementsAre("YanHide", "YanTusks"));
}

TEST_F(Feat, ProgressLastsThroughTheFile) {
    NeedOnlyHeroes({"Pippa"});
    StartRun({});
    Gain("CodeofDarkness");
    End("Normal", WinInfo::AllDead);
    // The defeat before did not count, or the fourth win would already be the fifth battle that
    // DawnBreaker waits for.
    for (int wins = 0; wins < 4; ++wins) EXPECT_THAT(End("Normal"), IsEmpty());
    Feats.FinishAchievement(Adventurer);

    const Bytes file = *Files::ReadBytes(Feats.SavePath / "achv");
    EXPECT_THAT(Bytes(file.begin(), file.begin() + 13), ElementsAre(32, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1));
    Host.Account = "somebody else";
    Feats.LoadAchievementData();
    // Four wins from the file and this one make five. Adventurer shows up as well because its flag
    // was saved and not yet taken.
    EXPECT_THAT(End("Normal"), ElementsAre("Adventurer", "DawnBreaker"));
    EXPECT_THAT(Gain("Ring"), ElementsAre("JewelryMaster"));
}

TEST_F(Feat, AShortFileIsFilledUpAndADamagedOneKept) {
    const auto path = Feats.SavePath / "achv";
    Bytes onlyRookie{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    Files::Replace(path, onlyRookie, Files::Durability::Cached);
    Feats.LoadAchievementData();
    // Loading adds the missing achievements and writes the file anew, now with a count of 32
    // instead of 1.
    EXPECT_EQ(Files::ReadBytes(path)->front(), 32);
    EXPECT_THAT(Take(), ElementsAre("Rookie"));

    // Announces a second entry and appends one of an unknown type. The whole file is then refused:
    // even the readable Rookie is dropped, the list starts over with its 32 entries, and the old
    // bytes stay in a second file whose path the host is told.
    onlyRookie[0] = 2;
    onlyRookie.insert(onlyRookie.end(), {77, 0, 0, 0});
    Files::Replace(path, onlyRookie, Files::Durability::Cached);
    Feats.LoadAchievementData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("achv")));
    EXPECT_THAT(Logged.Messages, testing::Contains("type doesn't exist : 77"));
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Feats.Achievements.size(), 32U);
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(Feats.SavePath),
                                    [&](const auto& entry) { return Files::ReadBytes(entry) == onlyRookie; }));
    ASSERT_EQ(Host.Damaged.size(), 1U);
    EXPECT_EQ(Host.Damaged[0].first, path);
    EXPECT_EQ(Files::ReadBytes(Host.Damaged[0].second), onlyRookie);
}

// Random bytes that begin with a count below one once read as no achievements, which then replaced them unseen.
TEST_F(Feat, BytesAfterTheLastAchievementAreDamageToo) {
    const auto path = Feats.SavePath / "achv";
    // Read as a signed 32-bit count, the first four bytes give -1, and two more bytes follow.
    const Bytes garbled{0xff, 0xff, 0xff, 0xff, 0x13, 0x37};
    Files::Replace(path, garbled, Files::Durability::Cached);
    Feats.LoadAchievementData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("achv")));
    ASSERT_EQ(Host.Damaged.size(), 1U);
    EXPECT_EQ(Files::ReadBytes(Host.Damaged[0].second), garbled);
    EXPECT_EQ(Feats.Achievements.size(), 32U);
}

TEST_F(Feat, ATypeListedTwiceStaysTwiceAndFinishingADoneOneSaves) {
    const auto path = Feats.SavePath / "achv";
    const Bytes twoRookies{2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    Files::Replace(path, twoRookies, Files::Durability::Cached);
    Feats.LoadAchievementData();
    // Both entries of the file are kept and the other 31 types are added: 2 + 31 = 33.
    EXPECT_EQ(Feats.Achievements.size(), 33U);
    EXPECT_EQ(
        std::ranges::count_if(Feats.Achievements, [](const auto& each) { return each->AchievementType() == Rookie; }),
        2);
    EXPECT_EQ(Files::ReadBytes(path)->front(), 33);

    // With the file gone, it can exist again only if finishing the achievement wrote it.
    std::filesystem::remove(path);
    Feats.FinishAchievement(*Feats.Achievements.front());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Feat, ADoneAchievementIsNeitherTestedNorReset) {
    NeedOnlyHeroes({"Pippa"});
    StartRun({});
    // Owned in the test above too, where wins counted for DawnBreaker, so it is the Done flag that
    // holds Wins at 0 here.
    Gain("CodeofDarkness");
    auto* dawn = Feats.GetAchievement<Achievements::DawnBreaker>();
    auto* perfect = Feats.GetAchievement<Achievements::PerfectVictory>();
    dawn->Done = perfect->Done = true;
    perfect->WoundedTrigger();
    Feats.ResetOnBattleStart();
    Feats.CheckOnBattleEnd(MyRun(), "Boss", WinInfo::Win, {9, 9, 9, 9});
    EXPECT_EQ(dawn->Wins, 0);
    EXPECT_TRUE(perfect->Wounded);
}

} // namespace
} // namespace Quorin
