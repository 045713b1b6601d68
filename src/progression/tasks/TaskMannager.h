#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "battle/rules/WinInfo.h"
#include "data/Enums.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"
#include "progression/ProgressFile.h"
#include "progression/requests/Reply.h"
#include "progression/tasks/BattleObjectives.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskEnums.h"
#include "progression/tasks/TaskMgrData.h"

namespace Quorin {

class ITrialElem;
class Player;

/// Keeps the tasks of the profile in play, on the client alone and in a file of their own. A stage is the tasks of one
/// type and level; the next opens when all its rewards have been received.
class TaskMannager final : public SingleInstance<TaskMannager> {
public:
    static constexpr char FileName[] = "task";
    static constexpr int MinTaskStage = 1;
    static constexpr int MaxTaskStage = 10;

    TaskMannager() = default;
    TaskMannager(const TaskMannager&) = delete;
    TaskMannager& operator=(const TaskMannager&) = delete;

    /// The profile as it was entered. Rules change the client core's `Me`, which may since have replaced it.
    std::shared_ptr<const Player> CurPlayer;
    IntTable<Task> DicTask;
    TaskMgrData MgrData;
    /// Tasks of types other than the main one are open.
    bool UnLockExTask = false;
    /// A task of the current stage is done: the client shows the tip, and refreshes the book if that is open.
    Event<> TaskCompleted;

    /// Loads the profile's tasks. A hard-core profile has none, and counts nothing.
    void Init(std::shared_ptr<const Player> p);
    bool IsNewVersion() const;

    // Counting

    /// Adds `value` to the objective in every open task of that interaction whose least level is at most `level`.
    void Refresh(InteractType type, TaskOBJName objective, int value = 1, int level = 0, bool ingoreActive = false);
    void Refresh(InteractType type, const std::string& objective, int value, int level, bool ingoreActive = false);
    void TaskDone(Task& task);

    /// Each zeroes the unfinished tasks whose `TaskTime` ends there.
    void ResetOnBattleEnd();
    void ResetOnTurn();
    void ResetOnAct();
    void ResetOnGameStart();
    /// While an undo plays a battle again, only the tasks that it has reset count.
    void SetReplaying(bool replaying);

    /// The tasks that the battle has reset so far, as they stand.
    struct BattleCounts {
        std::set<int> Reset;
        std::vector<Task> Tasks;
    };
    BattleCounts KeepBattleCounts() const;
    /// Watches a battle that goes on from an earlier point of the one before, and leaves the tasks as a replay up to
    /// there would: those reset by then as they were then, unless done since; the others as they are.
    void TakeOver(Battle& battle, const BattleCounts& kept);

    // Events that take more than one call of `Refresh`

    void NewBattle(Battle& battle);
    void BeforeBattleStart(const BattlePVE& battle);
    void CheckOnBattleEnd(WinInfo winner, const Battle& battle);
    void CheckOnWarriorDie(const Player* p, const Warrior* unit);
    void CheckHeroDie(const Hero*) { Refresh(InteractType::Get, TaskOBJName::diedHero); }
    void CheckOnBreakChanneling(const Channeling*) { Refresh(InteractType::Get, TaskOBJName::bossBreakChanning); }
    void CheckOnSelectAwardCard(const std::string&) { Refresh(InteractType::Get, TaskOBJName::gm); }
    /// A finished run is about to be dropped.
    void CheckOnGameEnd(const Player& p);
    /// Unlocked in the armoury.
    void CheckOnGetItemInGame(const ITrialElem& item);
    void HeroHealthStateChange(HeroHealtyState from, HeroHealtyState to);
    void AfterCheckTerm(const std::string& termID);
    /// Counts `maxStatues` if every statue is at level 5 or above.
    void CheckMaxStatues(const Player& p);

    // The book. A task ID that is not in `DicTask` throws.

    /// -1 when there is no such stage.
    int GetStageTaskId(int level, int type) const;
    TaskStatusEnum GetStageRewardStatus(int level, int type) const;
    /// One entry each; without such a stage both stay as they are.
    void GetStageReward(int level, int type, std::vector<std::string>& keys, std::vector<int>& values) const;
    /// Whether the task belongs to the current stage.
    bool CheckTaskOnProcess(int taskID);
    int GetTaskNeedNum(int taskID) const;
    int GetTaskFinishNum(int taskID) const;
    /// Whether any reward is waiting to be claimed.
    bool CheckExitTaskReward();

    /// Asks the server for the reward of a finished task, and records it when granted. Otherwise `done` never hears.
    void GetTaskReward(const TaskData& data, OnReply<> done = {});
    /// These only record a reward that the server has granted.
    void ReceiveSubTaskReward(int taskID);
    void ReceiveStageReward(int level, int type);
    void CheckStageUnlock(int level, int type);
    void TaskAllDone();

    // The file. Each form that takes an ID also makes that profile's file the manager's.

    std::filesystem::path DataPath() const;
    /// An unreadable file is logged and set aside, and the book starts afresh.
    void LoadTaskData();
    std::optional<Bytes> LoadTaskData(const std::string& id);
    /// Throws when the file cannot be written. The manager's own saves only log that, lest a full disk end a battle.
    void Save();
    /// No bytes delete the file.
    void Save(const std::string& id, const std::optional<Bytes>& bytes);
    /// Saves the book as the manager does after each change: a failure is logged and kept until a save succeeds.
    void Autosave();
    /// Why the last of those saves failed; none once one has succeeded.
    const std::optional<SaveFailure>& Unsaved() const { return file.Failure(); }
    void DeleteAllData(const std::string& id);
    void TransToBytes(IWriteableBuffer& writer) const;

private:
    void LoadCsvInfo();
    void DealTaskDataVersion(const Player& p);
    void ResetWhere(bool (*ends)(int taskTime));
    bool AnyOfStage(int level, int type, bool (*test)(const Task&)) const;

    std::string playerid;
    BattleObjectives battleObjectives{*this};
    ProgressFile file;
    /// None unless a battle is being replayed.
    std::optional<std::set<int>> resetByReplay;
    std::set<int> resetInBattle;
};

} // namespace Quorin
