/*
 * Drives the task book through game events and checks what it counts, pays, stores and reads back.
 * The tests add task rows, send events through Tasks.Refresh and read the counters from
 * Tasks.DicTask. An event also saves the book to the profile's file, and Tasks.Init loads that
 * file again, so an Init in mid-test checks what was stored. Stages depend on both sides of the
 * book: task rewards and the stage reward must be taken before the next level of tasks opens. The
 * storage tests put changed, cut or garbled bytes in the file's place and then call Init.
 */
#include "HomeBaseTest.h"
#include "framework/Files.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using enum InteractType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The tests rely on AddTask numbering its rows from 1 in the order they are added. Counters()
// follows the key order of DicTask, so position 0 of its result belongs to task 1.
class TaskBook : public HomeBaseTest {
protected:
    void Attack(int times = 1, int level = 0) { Tasks.Refresh(Get, TaskOBJName::atk, times, level); }
    bool IsDone(int id) { return Tasks.DicTask.At(id).Done; }
    int Stage() { return Tasks.MgrData.LevelOf(1); }
    // Takes the reward for a row of the table whether or not the task is done; refusing it is left
    // to the task book. The tick afterwards lets callers check the profile straight away.
    void Claim(int id) {
        Tasks.GetTaskReward(Texts.DicTaskData.At(id));
        Tick();
    }
    std::vector<int> Counters() {
        std::vector<int> counters;
        for (const int id : Tasks.DicTask.Keys()) counters.push_back(Tasks.GetTaskFinishNum(id));
        return counters;
    }
    // Adds five attack tasks whose position in Counters() equals their TaskTime, 0 to 4. The goal
    // of 99 is far off, so no task is finished, and thereby frozen, before a test wants it to be.
    void AddOneOfEachScope() {
        for (int time = 0; time <= 4; ++time) AddTask("atk", 99, Get, 0, [&](TaskData& row) { row.TaskTime = time; });
    }
};

// Tasks 1 to 6 differ in one respect each: plain, other interact type, minimum event level 2,
// other objective, later stage, and later stage with EffectStage 0. The last one counts although
// the book is still at stage 1.
TEST_F(TaskBook, AnEventCountsForOpenTasksOfItsKindAndLevel) {
    AddTask("atk", 5);
    AddTask("atk", 5, Reduce);
    AddTask("atk", 5, Get, 2);
    AddTask("damage", 5);
    AddTask("atk", 5, Get, 0, [](TaskData& row) { row.TaskLevel = 2; });
    const int early = AddTask("atk", 2, Get, 0, [](TaskData& row) { row.TaskLevel = 2, row.EffectStage = 0; });
    int tips = 0;
    Tasks.TaskCompleted.Add(this, [&] { ++tips; });

    // Level 1 is below the level 2 that task 3 asks for, so this moves tasks 1 and 6 alone, to 3
    // each. Task 6 passes its goal of 2, yet gives no tip and no exit reward while its stage is
    // closed.
    Attack(3, 1);
    EXPECT_TRUE(IsDone(early));
    EXPECT_EQ(tips, 0);
    EXPECT_FALSE(Tasks.CheckExitTaskReward());
    // Task 1 goes from 3 to 6, past its goal of 5, and raises the single tip. The next attack no
    // longer adds to it, because a finished task stops counting, while task 3 goes on from 3 to 4.
    Attack(3, 2);
    Attack(1, 2);
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(Tasks.CheckExitTaskReward());

    // Loading the book again must give the same numbers. The 6 shows that a counter is stored as
    // it stands and not cut down to the goal of 5.
    Tasks.Init(Client.Me);
    EXPECT_THAT(Counters(), ElementsAre(6, 0, 4, 0, 0, 3));
}

// Two states in which events must leave the counters alone: a book marked as all done, which has
// to stay so after a reload, and a hard-core profile.
TEST_F(TaskBook, AHardCoreProfileAndAFinishedBookCountNothing) {
    Track({"atk"});
    Tasks.TaskAllDone();
    Tasks.Init(Client.Me);
    Attack();
    EXPECT_EQ(Counted("atk"), 0);

    NewProfile(false, 1);
    Tasks.Init(Client.Me);
    Data.Config.HardCoreInfo.DaySpan = {2};
    NewProfile(true, 2);
    Tasks.Init(Client.Me);
    Attack();
    EXPECT_EQ(Counted("atk"), 0);
    // For the hard-core profile the event must not even create a file, which a counter of 0 alone
    // would not show.
    EXPECT_FALSE(fs::exists(Tasks.DataPath()));
}

TEST_F(TaskBook, EachTimeScopeEndsAtItsOwnPoints) {
    AddOneOfEachScope();
    Attack();
    // The three resets widen step by step. The end of an act clears TaskTime 2 and 4, the end of a
    // turn 3 as well, and the end of a battle also 1. TaskTime 0 survives them.
    Tasks.ResetOnAct();
    EXPECT_THAT(Counters(), ElementsAre(1, 1, 0, 1, 0));
    Attack();
    Tasks.ResetOnTurn();
    EXPECT_THAT(Counters(), ElementsAre(2, 2, 0, 0, 0));
    Attack();
    Tasks.ResetOnBattleEnd();
    EXPECT_THAT(Counters(), ElementsAre(3, 0, 0, 0, 0));
    // Tasks 1 and 2 have the same goal of 99, but task 2, with TaskTime 1, reports a need of 1.
    EXPECT_EQ(Tasks.GetTaskNeedNum(1), 99);
    EXPECT_EQ(Tasks.GetTaskNeedNum(2), 1);
    // Task 1 stands at 3, so 96 more bring it to exactly 99. The other four reach 96 and are
    // cleared by the game start, while task 1 keeps its count.
    Attack(96);
    Tasks.ResetOnGameStart();
    EXPECT_THAT(Counters(), ElementsAre(99, 0, 0, 0, 0));
}

// During a replay, events that were counted before must not count twice. A counter that was reset
// during the replay has lost them, though, and may be filled again.
TEST_F(TaskBook, AReplayRaisesOnlyWhatItHasReset) {
    AddOneOfEachScope();
    Attack(2);
    Tasks.SetReplaying(true);
    // This attack changes nothing: the five counters stay at 2. The turn reset then clears the
    // last three, so the next attack raises just those to 1 and leaves the first two at 2.
    Attack();
    Tasks.ResetOnTurn();
    Attack();
    EXPECT_THAT(Counters(), ElementsAre(2, 2, 1, 1, 1));
    Tasks.SetReplaying(false);
    Attack();
    EXPECT_THAT(Counters(), ElementsAre(3, 3, 2, 2, 2));
}

TEST_F(TaskBook, TheNextStageOpensWhenEveryRewardIsTaken) {
    Texts.DicStageTaskData.Add(40, {40, 1, 1, "Cipee&9"});
    const int money = AddTask("atk", 1);
    const int hero = AddTask("atk", 2, Get, 0, [](TaskData& row) { row.Reward = "Pippa", row.TaskRewardType = 3; });
    // One attack finishes the money task and leaves the hero task at 1 of 2. Claiming the hero
    // must therefore do nothing, and of the two claims for the money only the first may pay, hence
    // a Medal of 1.
    Attack();
    Claim(hero);
    Claim(money);
    Claim(money);
    EXPECT_EQ(Me().Medal, 1);
    EXPECT_TRUE(Rules.CheckHeroLocked("Pippa", Me()));
    EXPECT_EQ(Tasks.GetStageRewardStatus(1, 1), TaskStatusEnum::UnDone);

    // The second attack finishes the hero task. The stage reward becomes Done as soon as the tasks
    // are finished, even though the hero has not been claimed yet.
    Attack();
    EXPECT_EQ(Tasks.GetStageRewardStatus(1, 1), TaskStatusEnum::Done);
    Tasks.ReceiveStageReward(1, 1);
    EXPECT_EQ(Tasks.GetStageRewardStatus(1, 1), TaskStatusEnum::GetRewarded);
    // Taking the stage reward is not enough to move on: the hero task's own reward is still open,
    // so the stage stays at 1 until it is claimed.
    EXPECT_EQ(Stage(), 1);
    Claim(hero);
    EXPECT_FALSE(Rules.CheckHeroLocked("Pippa", Me()));
    Tasks.CheckStageUnlock(1, 1);
    Tasks.Init(Client.Me);
    EXPECT_EQ(Stage(), 2);
    // There is no stage row for level 2, and the lookup answers -1. Loops over the levels use this
    // as their end.
    EXPECT_EQ(Tasks.GetStageTaskId(2, 1), -1);
}

TEST_F(TaskBook, AReceivedStageRewardOutranksUnfinishedTasks) {
    Texts.DicStageTaskData.Add(40, {.TaskID = 40, .TaskType = 1, .TaskLevel = 1, .UnlockMapLevel = "8"});
    Texts.DicStageTaskData.Add(41, {.TaskID = 41, .TaskType = 1, .TaskLevel = 2, .UnlockMapLevel = "10"});
    AddTask("atk", 5);
    EXPECT_EQ(Tasks.GetStageRewardStatus(1, 1), TaskStatusEnum::UnDone);
    // The attack task stands at 0 of 5, so the status was UnDone. Once the stage reward is marked
    // as received, that mark decides the status, whatever the tasks say, but it does not raise the
    // stage.
    Tasks.ReceiveStageReward(1, 1);
    EXPECT_EQ(Tasks.GetStageRewardStatus(1, 1), TaskStatusEnum::GetRewarded);
    EXPECT_EQ(Stage(), 1) << "its task is not rewarded yet";

    EXPECT_EQ(StageTask::DiffToTaskLevel(16), 2);
    EXPECT_EQ(StageTask::DiffToTaskLevel(3), 0);
}

TEST(TaskMgrDataRecord, LevelsStopAtTenAndAnOlderVersionIsStoredOnce) {
    TaskMgrData data;
    EXPECT_THAT(data.TaskLevelDic().Keys(), ElementsAre(1));
    EXPECT_EQ(data.LevelOf(1), 1);
    // The level starts at 1, so ten raises would lead to 11; the cap holds it at 10.
    for (int raise = 0; raise < 10; ++raise) data.AddTaskLevel(1);
    EXPECT_EQ(data.LevelOf(1), 10);

    // Writes the record and returns the version found in the bytes. It captures data by reference
    // on purpose, because writing changes the record itself.
    const auto storedVersion = [&] {
        WriteBuffer writer;
        data.Serialize(writer);
        RingBuffer reader(writer.Data());
        TaskMgrData back;
        back.Deserialize(reader);
        return back.CurDataVersion;
    };
    data.CurDataVersion = "0.9.0";
    // The first write still stores the old version and then renews the one in memory, so the
    // second write of the same object stores 1.0.0. Serializing twice is therefore not the same as
    // serializing once.
    EXPECT_EQ(storedVersion(), "0.9.0");
    EXPECT_EQ(storedVersion(), "1.0.0");
}

// The counter goes by distinct terms: Stun and Root give 2, and the second Stun adds nothing.
TEST_F(TaskBook, ATermCountsOnce) {
    Track({"diffTerm"});
    for (const char* term : {"Stun", "", "Stun", "Root"}) Tasks.AfterCheckTerm(term);
    EXPECT_EQ(Counted("diffTerm"), 2);
}

// Each new term sends one event for every task that watches terms, and each event reaches all of
// them. With two such tasks and two distinct terms, both counters end at 2 x 2 = 4.
TEST_F(TaskBook, ANewTermCountsOnceForEveryTaskThatWatchesTerms) {
    const int first = AddTask("diffTerm", 99), second = AddTask("diffTerm", 99);
    for (const char* term : {"Stun", "Stun", "Root"}) Tasks.AfterCheckTerm(term);
    EXPECT_EQ(Tasks.GetTaskFinishNum(first), 4);
    EXPECT_EQ(Tasks.GetTaskFinishNum(second), 4);
}

// Five runs are played, the first of which stops at floor 0 and must count for nothing. That
// leaves 4 for Delroy, 2 for the faction, and 1 each for the fixed mode and the last battle. Pippa
// is the fifth hero started with, beyond the four party slots, and gets 0.
TEST_F(TaskBook, OnlyAFinishedRunCountsItsHeroesFactionAndMode) {
    Track({"Delroy", "Pippa", "Auland", "completeFixdMode", "lastEnd"});
    Track({"gameVictory"}, Get, 4);
    const auto play = [&](GameMode mode, Difficulty difficulty, int floor) {
        StartRun({"Delroy", "Melissa", "Asimov", "Yuly", "Pippa"});
        Arrange([&](Player& p) {
            std::tie(p.Run().GameMode, p.Run().Difficulty) = std::tie(mode, difficulty);
            if (mode == GameMode::Faction) p.Run().CurFaction = "Auland";
            p.Run().Map().CurRoute()->CurFloor = floor;
        });
        Ask(TrialRequests::ResetGame);
    };
    play(GameMode::Faction, Difficulty::Hard, 0);
    play(GameMode::Faction, Difficulty::Easy, 1);
    play(GameMode::Faction, Difficulty::Normal, 1);
    play(GameMode::Fixed, Difficulty::Gallery, 1);
    play(GameMode::LastBattle, Difficulty::Gallery, 1);
    EXPECT_THAT(Counters(), ElementsAre(4, 0, 2, 1, 1, 1));
}

// Accepting a battle in which everyone died counts for BossContinue when the battle was a Boss one
// and for battleFlee when it was Normal. The Normal battle that ran out of time counts for
// neither, which gives 1 and 2.
TEST_F(TaskBook, AnAcceptedWipeOutCountsByTheKindOfBattle) {
    Track({"battleFlee", "BossContinue"});
    // The first element spells out std::pair because it alone fixes the element type of the list;
    // the braced ones are then converted to it.
    for (const auto& [type, result] : {std::pair("Boss", WinInfo::AllDead),
                                       {"Boss", WinInfo::AllDead},
                                       {"Normal", WinInfo::AllDead},
                                       {"Normal", WinInfo::OverTime}}) {
        StartRun({"Delroy"});
        Arrange([type = type, result = result](Player& p) {
            p.Run().BattleResult = std::make_shared<BattleResult>();
            p.Run().BattleResult->BtType = type;
            p.Run().BattleResult->Win = result;
        });
        Ask(TrialRequests::ReqAcceptBattleResult);
    }
    EXPECT_THAT(Counters(), ElementsAre(1, 2));
}

// Pins the file byte for byte, so a change in the order or width of a stored field shows up here.
// The frame length of the task is 38: 6 bytes of its own and the 16 bytes of counters twice.
TEST_F(TaskBook, TheFileHoldsEachCounterTwice) {
    AddTask("atk", 5);
    Attack(2);
    const Bytes counters{1, 1, 0, 0, 0, 3, 0, 0, 0, 'a', 't', 'k', 2, 0, 0, 0};
    Bytes expected{1, 0, 0, 0, 38, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const Bytes book{33, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0,   0,   1,   0,   0,   0, 1,
                     0,  0, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, '1', '.', '0', '.', '0', 0};
    for (const Bytes& part : {counters, counters, book}) expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(Tasks.LoadTaskData("savedata0"), expected);

    // Cuts out the task's frame with the first set of counters alone and corrects its length to 6
    // + 16 = 22. A reader must accept such an entry and still find the 2 attacks.
    Bytes single(expected.begin() + 4, expected.begin() + 30);
    single[0] = 22;
    RingBuffer reader(single);
    Task task;
    task.Deserialize(reader);
    EXPECT_EQ(task.DicTastObj.At("atk"), 2);

    // Saving no bytes leaves nothing to load: the result is an absent value and not an empty
    // buffer.
    Tasks.Save("savedata0", Bytes());
    EXPECT_EQ(Tasks.LoadTaskData("savedata0"), std::nullopt);
}

TEST_F(TaskBook, SavedCountersFollowAChangedTable) {
    Track({"atk", "atk", "atk"});
    Attack(4);
    // Replaces a row under an id that already has saved counters. Each objective is given as its
    // goal followed by the minimum level of the event.
    const auto rewrite = [&](int id, const char* objectives) {
        TaskData row;
        row.TaskID = id;
        row.TaskType = row.TaskLevel = 1;
        row.TaskObjID = objectives;
        Texts.DicTaskData.Set(id, row);
    };
    rewrite(1, R"({"atk": [3, 0]})");
    rewrite(2, R"({"atk": [3, 0], "damage": [1, 0]})");
    Texts.DicTaskData.Remove(3);
    Tasks.Init(Client.Me);
    // Task 1 keeps its 4 attacks although its goal is now 3. Task 2, whose set of objectives
    // changed, reports 0, and task 3 is gone with its row.
    EXPECT_THAT(Counters(), ElementsAre(4, 0));
    Attack(3);
    // Attacks alone cannot finish task 2, since it now asks for damage as well.
    EXPECT_TRUE(IsDone(1) && !IsDone(2));
}

TEST_F(TaskBook, DataOfAnOldVersionIsDroppedAndLaterRenewed) {
    Track({"atk"});
    // The version is set before the attack because the attack saves the book. The file thus
    // carries 0.9.0, and the next Init drops its contents.
    Tasks.MgrData.CurDataVersion = "0.9.0";
    Attack(4);
    Tasks.Init(Client.Me);
    EXPECT_TRUE(Tasks.DicTask.Empty());
    // No task is loaded at this point, so nothing counts this attack. It still leads to a file
    // that the next Init accepts, and the task returns with 0.
    Attack();
    Tasks.Init(Client.Me);
    EXPECT_EQ(Counted("atk"), 0);
}

TEST_F(TaskBook, ADamagedFileIsKeptAndInheritsNothing) {
    Track({"atk"});
    Attack(4);
    const Bytes whole = *Files::ReadBytes(Tasks.DataPath());
    // Tries the file cut at every length from 0 up to one byte short of the whole. Each cut must
    // be reported as damage, wherever in the record it falls.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Marks the state in memory before each load. The attack further down must still count to
        // 1, which shows that the new book took over neither this mark nor the earlier 4.
        Tasks.MgrData.TaskClear = true;
        const Bytes cut(whole.begin(), whole.begin() + static_cast<int>(length));
        Files::Replace(Tasks.DataPath(), cut, Files::Durability::Cached);
        Tasks.Init(Client.Me);
        ASSERT_THAT(TakeErrors(), ElementsAre(HasSubstr("savedata0task"))) << length;
        ASSERT_EQ(Host.Damaged.size(), 1U) << length;
        EXPECT_EQ(Host.Damaged[0].first, Tasks.DataPath());
        // std::exchange hands out the reported copy and empties the list in one step, so that the
        // size check of the next round starts from none.
        EXPECT_EQ(Files::ReadBytes(std::exchange(Host.Damaged, {})[0].second), cut);
        Attack();
        EXPECT_EQ(Counted("atk"), 1);

        int kept = 0;
        // The listing is copied into a vector first, because files are removed while it is walked.
        // The attack has written a new book by now, so exactly one file may still hold the cut
        // bytes: the copy that was kept.
        for (const auto& entry : std::vector(fs::directory_iterator(Tasks.DataPath().parent_path()), {})) {
            if (Files::ReadBytes(entry) == cut) kept += fs::remove(entry);
        }
        EXPECT_EQ(kept, 1) << length;
    }
}

// Random bytes that begin with a count below one once read as an empty book, which then replaced them without a word.
TEST_F(TaskBook, BytesAfterAnEmptyBookAreDamageToo) {
    // Read as a 32-bit count, the first begins with -1 and the second with 0. More bytes follow in
    // both, so neither may pass for an empty book.
    const Bytes garbled[] = {{0xff, 0xff, 0xff, 0xff, 0x13, 0x37, 0xc0, 0xde, 0x2a},
                             {0, 0, 0, 0, 0xf0, 0xff, 0xff, 0xff, 7}};
    for (const Bytes& bytes : garbled) {
        Files::Replace(Tasks.DataPath(), bytes, Files::Durability::Cached);
        Tasks.Init(Client.Me);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("savedata0task")));
        ASSERT_EQ(Host.Damaged.size(), 1U);
        EXPECT_EQ(Files::ReadBytes(std::exchange(Host.Damaged, {})[0].second), bytes);
    }
}

TEST_F(TaskBook, AFolderThatCannotBeWrittenIsReportedOnceAndStopsNothing) {
    Track({"atk"});
    const fs::path folder = FakeSessionContainer::SavePath();
    fs::rename(folder, Folder / "away");
    // A plain file takes the place of the save folder, so nothing can be written below it. Both
    // attacks then fail to save, but just one error may be reported, while a direct call of Save
    // throws.
    Files::Replace(Folder / "data" / "0", "in the way", Files::Durability::Cached);
    Attack();
    Attack();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_ANY_THROW(Tasks.Save());

    fs::remove(Folder / "data" / "0");
    // The two attacks that could not be saved stayed in memory, so this third one stores a count
    // of 3. The folder that was moved away is not put back; saving has to create a new one.
    Attack();
    Tasks.Init(Client.Me);
    EXPECT_EQ(Counted("atk"), 3);
}

// Plays through the task tables loaded by Texts.Init, level by level, and checks that their
// rewards add up to the expected unlocks. A change to those tables can change the totals at the
// end.
TEST_F(TaskBook, TheShippedBookLeadsToEveryUnlock) {
    Texts.Init("en");
    Tasks.Init(Client.Me);
    Client.PlayerManager().FinishGuide(Me());
    Ask(PlayerRequests::FinishGuideCheat);
    // The levels have to be played in order, because tasks of a later stage need not count yet.
    // The loop ends at the first level without a stage row.
    for (int level = 1; Tasks.GetStageTaskId(level, 1) >= 0; ++level) {
        // Holds from level 2 on only if the round before took every task reward and the stage
        // reward.
        ASSERT_EQ(Stage(), level);
        for (const auto& [id, row] : Texts.DicTaskData) {
            if (row.TaskLevel != level) continue;
            for (const auto& [name, goal] : row.DicTaskObj()) {
                // Sends exactly what the row asks for in one event: its goal as the number of
                // times and its minimum level as the level. One event per objective is thus enough
                // to finish the task.
                Tasks.Refresh(static_cast<InteractType>(row.InteractType), name, goal[0], goal[1]);
            }
            Claim(id);
        }
        const StageTask& stage = Texts.DicStageTaskData.At(Tasks.GetStageTaskId(level, 1));
        std::vector<std::string> keys;
        std::vector<int> values;
        Tasks.GetStageReward(level, 1, keys, values);
        Ask(PlayerRequests::GrantReward, static_cast<RewardTypeEnum>(stage.RewardType), keys, values);
        Tasks.ReceiveStageReward(level, 1);
        Ask(PlayerRequests::UnlockDifficulty, stage.GetUnlockMapLevel());
    }
    EXPECT_EQ(Me().UnlockedDifficulty, 31);
    EXPECT_THAT(Me().GetUnLockBuilding(), SizeIs(12));
    EXPECT_THAT(Me().GetUnLockHeros(), SizeIs(40));
    EXPECT_TRUE(IsSaved());
}

} // namespace
} // namespace Quorin
