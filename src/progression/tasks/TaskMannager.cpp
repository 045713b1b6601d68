// Counting, stages and rewards.

#include "progression/tasks/TaskMannager.h"

#include "battle/pve/BattlePVE.h"
#include "data/ClientConfig.h"
#include "framework/EventManager.h"
#include "framework/FC.h"
#include "framework/Log.h"
#include "framework/values/Dbase.h"
#include "progression/profile/Player.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {
namespace {

// The values of `TaskData::TaskTime`; any other is one action.
constexpr int Forever = 0;
// The reset methods compare these numbers by size. A time of 1 ends with the battle, 3 with the
// turn or the battle, and 2 with the act, the turn or the battle; 0 is reset only at game start.
constexpr int OneBattle = 1;
constexpr int OneTurn = 3;

bool IsOfStage(const auto& row, int level, int type) {
    return row.TaskLevel == level && row.TaskType == type;
}

} // namespace

void TaskMannager::Refresh(InteractType type, TaskOBJName objective, int value, int level, bool ingoreActive) {
    // The enumerator's name is the key in the task table; hero and faction IDs go straight to the
    // string form.
    Refresh(type, EnumName(objective), value, level, ingoreActive);
}

void TaskMannager::Refresh(InteractType type, const std::string& objective, int value, int level, bool ingoreActive) {
    // Without a profile, on hard mode or once the tasks are cleared, nothing is counted or saved.
    if (!CurPlayer || CurPlayer->OnHardMode() || MgrData.TaskClear) return;
    if (value < 0) Log::Info(fmt::format("illega task setting ---->  taskobjName{}  taskValue{}", objective, value));

    // TaskDone raises its events from inside this loop, so their listeners run while the table is
    // being walked.
    for (auto& [id, task] : DicTask) {
        if (task.Done || !task.Data || !(ingoreActive || task.IsActive())) continue;
        if (!task.Data->DicTaskObj().Contains(objective) || task.Data->InteractType != static_cast<int>(type)) continue;
        // A task that asks for level 3 ignores an event of level 2.
        if (level < task.GetTaskObjLevel(objective)) continue;
        // During a replay, a task that was not reset still holds what it counted the first time,
        // and counting again would double it.
        if (resetByReplay && !resetByReplay->contains(id)) continue;

        task.AddTaskObjValue(objective, value);
        // A counter may pass its goal: 4 of 5 plus 3 leaves 7, and the task then stops counting
        // because it is done.
        if (task.Over()) TaskDone(task);
    }
    Autosave();
}

void TaskMannager::TaskDone(Task& task) {
    // The exchange marks the task and tells whether it was done already, so the events go out once
    // at most. A task outside the current stage is marked without them. Saving is left to the
    // caller.
    if (std::exchange(task.Done, true) || !CheckTaskOnProcess(task.TaskID)) return;
    Dbase payload;
    payload.SetInt("key", 1);
    EventManager::Instance().TriggerEvent(EventTypeDefine::OpenTaskBreath, &payload);
    TaskCompleted();
}

void TaskMannager::ResetWhere(bool (*ends)(int taskTime)) {
    for (auto& [id, task] : DicTask) {
        if (!task.Data || !ends(task.Data->TaskTime)) continue;
        task.Reset();
        // The ID is noted even if Reset left the counters alone because the task is done or
        // inactive.
        resetInBattle.insert(id);
        if (resetByReplay) resetByReplay->insert(id);
    }
}

void TaskMannager::ResetOnBattleEnd() {
    ResetWhere([](int time) { return time != Forever; });
}

void TaskMannager::ResetOnTurn() {
    ResetWhere([](int time) { return time > OneBattle; });
}

void TaskMannager::ResetOnAct() {
    ResetWhere([](int time) { return time > OneBattle && time != OneTurn; });
}

void TaskMannager::ResetOnGameStart() {
    ResetWhere([](int) { return true; });
}

void TaskMannager::SetReplaying(bool replaying) {
    // No set means that everything counts; an empty set means that nothing does until a reset puts
    // a task into it.
    resetByReplay.reset();
    if (replaying) resetByReplay.emplace();
}

TaskMannager::BattleCounts TaskMannager::KeepBattleCounts() const {
    BattleCounts kept{.Reset = resetInBattle, .Tasks = {}};
    for (const int id : resetInBattle) {
        // The tasks are copied, so later counting does not alter what was kept. An ID without a
        // task stays in Reset alone.
        if (const Task* task = DicTask.Find(id)) kept.Tasks.push_back(*task);
    }
    return kept;
}

void TaskMannager::TakeOver(Battle& battle, const BattleCounts& kept) {
    if (auto* pve = dynamic_cast<BattlePVE*>(&battle)) battleObjectives.Watch(*pve);
    // A reset leaves a task that is done as it is, and nothing more counts towards it.
    for (const Task& then : kept.Tasks) {
        Task* now = DicTask.Find(then.TaskID);
        // If a counter stood at 2 when kept and has reached 5 since, it goes back to 2, and the
        // battle that goes on counts the rest again.
        if (now && !now->Done && now->IsActive()) *now = then;
    }
    // Restored as well, so that the next KeepBattleCounts covers the resets made before this
    // point.
    resetInBattle = kept.Reset;
    Autosave();
}

int TaskMannager::GetStageTaskId(int level, int type) const {
    for (const auto& [id, stage] : ClientConfig::Instance().DicStageTaskData) {
        if (IsOfStage(stage, level, type)) return id;
    }
    return -1;
}

bool TaskMannager::AnyOfStage(int level, int type, bool (*test)(const Task&)) const {
    return std::ranges::any_of(DicTask, [&](const auto& entry) {
        const Task& task = entry.second;
        return task.Data && IsOfStage(*task.Data, level, type) && test(task);
    });
}

TaskStatusEnum TaskMannager::GetStageRewardStatus(int level, int type) const {
    if (FC::Contains(MgrData.RecivedStageTaskID, GetStageTaskId(level, type))) return TaskStatusEnum::GetRewarded;
    // The test looks for a task that is not done, so a stage without tasks has none and answers
    // Done.
    const bool unfinished = AnyOfStage(level, type, [](const Task& task) { return !task.Done; });
    return unfinished ? TaskStatusEnum::UnDone : TaskStatusEnum::Done;
}

void TaskMannager::GetStageReward(int level, int type, std::vector<std::string>& keys, std::vector<int>& values) const {
    for (const auto& [id, stage] : ClientConfig::Instance().DicStageTaskData) {
        if (!IsOfStage(stage, level, type)) continue;
        const TaskReward reward = stage.GetReward();
        keys = {reward.Name};
        values = {reward.Count};
    }
}

bool TaskMannager::CheckTaskOnProcess(int taskID) {
    const Task* task = DicTask.Find(taskID);
    // The level must be equal here, while IsActive also accepts stages already passed: such a task
    // still counts but is not announced.
    return task && task->Data && task->Data->TaskLevel == MgrData.LevelOf(task->Data->TaskType);
}

int TaskMannager::GetTaskNeedNum(int taskID) const {
    const Task& task = DicTask.At(taskID);
    // A task with a time limit is shown as a single feat: a goal of 10 within one battle needs 1,
    // not 10.
    if (task.Data.value().TaskTime != Forever) return 1;
    return task.GetTaskObjNum(task.Data->DicTaskObj().Keys().at(0));
}

int TaskMannager::GetTaskFinishNum(int taskID) const {
    return DicTask.At(taskID).DicTastObj.Values().at(0);
}

bool TaskMannager::CheckExitTaskReward() {
    for (const auto& [id, task] : DicTask) {
        const bool waiting = task.Done && !task.RecivedReward && task.IsActive();
        // IsActive has already ruled out a task without a row. The level is compared as well
        // because a task with an EffectStage of 0 is active before its stage is reached.
        if (waiting && task.Data->TaskLevel <= MgrData.LevelOf(task.Data->TaskType)) return true;
    }
    constexpr int type = TaskMgrData::MainTaskType;
    return GetStageRewardStatus(MgrData.LevelOf(type), type) == TaskStatusEnum::Done;
}

void TaskMannager::GetTaskReward(const TaskData& data, OnReply<> done) {
    const Task* task = DicTask.Find(data.TaskID);
    if (!task || !task->Done || task->RecivedReward) return;

    const TaskReward reward = task->Data.value().GetReward();
    // The ID is captured by value, since the reply may come after the caller's row is gone. The
    // reward is recorded before done runs, so the callback sees the new state; it also hears of a
    // refusal.
    PlayerRequests::GrantReward(static_cast<RewardTypeEnum>(data.TaskRewardType), {reward.Name}, {reward.Count},
                                [this, id = data.TaskID, done = std::move(done)](const Reply<>& reply) {
                                    if (reply) ReceiveSubTaskReward(id);
                                    if (done) done(reply);
                                });
}

void TaskMannager::ReceiveSubTaskReward(int taskID) {
    Task& task = DicTask.At(taskID);
    // Set before the check below, which opens a stage only when no task in it still has its reward
    // waiting.
    task.RecivedReward = true;
    CheckStageUnlock(task.Data.value().TaskLevel, task.Data->TaskType);
    Autosave();
}

void TaskMannager::ReceiveStageReward(int level, int type) {
    MgrData.RecivedStageTaskID.push_back(GetStageTaskId(level, type));
    CheckStageUnlock(level, type);
    Autosave();
}

void TaskMannager::CheckStageUnlock(int level, int type) {
    const int* current = MgrData.TaskLevelDic().Find(type);
    // A reward claimed late for a stage already passed must not open another one.
    if (!current || level < *current) return;
    if (AnyOfStage(level, type, [](const Task& task) { return !task.RecivedReward; })) return;
    // Both kinds of claim end here, so the stage reward and the task rewards may be received in
    // either order, and the last one opens the next stage.
    if (FC::Contains(MgrData.RecivedStageTaskID, GetStageTaskId(level, type))) MgrData.AddTaskLevel(type);
}

void TaskMannager::TaskAllDone() {
    // Refresh returns at once from now on, so no counter moves any more.
    MgrData.TaskClear = true;
    Autosave();
}

} // namespace Quorin
