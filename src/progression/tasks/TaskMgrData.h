#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/OrderedMap.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// How far a profile has come in the task book.
class TaskMgrData final : public SerializableData {
public:
    static constexpr char TaskDataVersions[] = "1.0.0";
    /// The only type of task that a new profile has a stage level for.
    static constexpr int MainTaskType = 1;

    std::vector<int> RecivedStageTaskID;
    /// The book is finished, and nothing is counted any more.
    bool TaskClear = false;
    /// Only carried along.
    OrderedMap<int, bool> FixedTaskBugIDDic;
    /// Writing stores this one, and then makes it `TaskDataVersions`.
    std::string CurDataVersion = TaskDataVersions;

    /// Task type to its stage level. While there is none, asking is a `Reset`.
    OrderedMap<int, int>& TaskLevelDic();
    /// 0 for a type without a level, so that none of its stages is open.
    int LevelOf(int taskType) { return TaskLevelDic().GetOr(taskType, 0); }
    void AddTaskLevel(int taskType);
    void Reset();

protected:
    void Sync() override;

private:
    std::optional<OrderedMap<int, int>> taskLevelDic;
};

} // namespace Quorin
