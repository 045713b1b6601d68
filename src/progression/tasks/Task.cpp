/*
 * Holds the counters of one task and measures them against its row in the task table. TaskMannager
 * adds to the counters, asks Over whether the goals are met, and resets them at the end of a turn
 * or battle. Apart from IsActive, the methods that read the row throw when Data is empty.
 */
#include "progression/tasks/Task.h"

#include <algorithm>

#include "framework/Log.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

bool Task::IsActive() const {
    if (!Data) return false;
    TaskMannager& tasks = TaskMannager::Instance();
    // With a TaskLevel of 3 the task is closed while its type stands at 2, and stays open from 3
    // onwards.
    const bool open = Data->EffectStage == 0 || tasks.MgrData.LevelOf(Data->TaskType) >= Data->TaskLevel;
    return open && (Data->TaskType == TaskMgrData::MainTaskType || tasks.UnLockExTask);
}

bool Task::Over() const {
    return std::ranges::all_of(Data.value().DicTaskObj(), [this](const auto& objective) {
        // A counter that is missing reads as 0, and a row without objectives is over at once.
        return DicTastObj.GetOr(objective.first, 0) >= GetTaskObjNum(objective.first);
    });
}

int Task::ObjectiveValue(const std::string& objective, std::size_t index) const {
    if (const auto* values = Data.value().DicTaskObj().Find(objective)) return values->at(index);
    Log::Error("未知的任务物品id" + objective);
    return -1;
}

void Task::Reset() {
    if (!Done && IsActive()) ZeroCounters();
}

void Task::ZeroCounters() {
    for (const auto& [objective, values] : Data.value().DicTaskObj()) DicTastObj.Set(objective, 0);
    TaskObjNames.clear();
}

void Task::CheckTaskConfigUpdata() {
    if (!TaskMannager::Instance().IsNewVersion()) return;

    const auto& objectives = Data.value().DicTaskObj();
    // Equal counts and every objective found together mean the same set of keys. Saved a and b
    // against a row of a and c agree in count, but c is missing, so the counters start again.
    bool matches = DicTastObj.Count() == objectives.Count();
    for (const auto& [objective, values] : objectives) {
        if (int* counter = DicTastObj.Find(objective)) {
            *counter = std::max(*counter, 0);
        } else {
            matches = false;
        }
    }
    if (matches) return;
    Log::Info("clear taskobj dic");
    DicTastObj.Clear();
    ZeroCounters();
}

void Task::Sync() {
    BeginSync();
    // This order is the layout of the file, for reading and writing alike.
    SyncInt(TaskID);
    SyncBool(Done);
    SyncBool(RecivedReward);
    // Every stored file holds the counters twice. Either copy will do, and the second wins.
    try {
        SyncDictSI(DicTastObj);
    } catch (const std::exception&) {
        // Only reading tolerates a damaged copy; a failed write must reach the caller.
        if (IsWrite()) throw;
        DicTastObj.Clear();
    }
    try {
        SyncDictSI(DicTastObj);
    } catch (const std::exception&) {
        if (IsWrite()) throw;
        TaskObjNames.clear();
    }
    EndSync();
}

} // namespace Quorin
