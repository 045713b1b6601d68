/*
 * Keeps the stage level of each task type along with RecivedStageTaskID, and saves and loads both.
 * A level table that is missing, empty or unreadable is rebuilt on its next use, and that rebuild
 * also empties RecivedStageTaskID.
 */
#include "progression/tasks/TaskMgrData.h"

#include "progression/tasks/TaskMannager.h"

namespace Quorin {

OrderedMap<int, int>& TaskMgrData::TaskLevelDic() {
    if (!taskLevelDic || taskLevelDic->Empty()) Reset();
    return *taskLevelDic;
}

void TaskMgrData::AddTaskLevel(int taskType) {
    int& level = TaskLevelDic().At(taskType);
    if (level < TaskMannager::MaxTaskStage) ++level;
}

void TaskMgrData::Reset() {
    taskLevelDic.emplace().Set(MainTaskType, TaskMannager::MinTaskStage);
    RecivedStageTaskID.clear();
}

void TaskMgrData::Sync() {
    const auto emptyIfUnreadable = [this](auto& field, auto sync) {
        try {
            sync();
        } catch (const std::exception&) {
            // A failed write is passed on to the caller. A failed read leaves the field empty and
            // moves on to the next one.
            if (IsWrite()) throw;
            field = {};
        }
    };
    BeginSync();
    emptyIfUnreadable(RecivedStageTaskID, [this] { SyncListInt(RecivedStageTaskID); });
    emptyIfUnreadable(taskLevelDic, [this] { SyncDictII(taskLevelDic); });
    emptyIfUnreadable(FixedTaskBugIDDic, [this] { SyncDictIB(FixedTaskBugIDDic); });
    SyncString(CurDataVersion);
    if (IsWrite()) CurDataVersion = TaskDataVersions;
    SyncBool(TaskClear);
    EndSync();
}

} // namespace Quorin
