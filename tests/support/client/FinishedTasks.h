#pragma once

#include <initializer_list>

#include "progression/tasks/TaskMannager.h"

namespace Quorin {

/// Fills the tasks' counters and marks them done, without the tip.
inline void FinishTasks(std::initializer_list<int> ids) {
    for (const int id : ids) {
        Task& task = TaskMannager::Instance().DicTask[id];
        for (auto& [objective, count] : task.DicTastObj) count = task.GetTaskObjNum(objective);
        task.Done = true;
    }
}

inline void SkipToTaskStage(int level) {
    TaskMannager::Instance().MgrData.TaskLevelDic()[TaskMgrData::MainTaskType] = level;
}

} // namespace Quorin
