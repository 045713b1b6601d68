#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rows/TaskRows.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// A profile's progress on one task.
class Task final : public SerializableData {
public:
    int TaskID = 0;
    bool Done = false;
    bool RecivedReward = false;
    /// Objective to its counter.
    Table<int> DicTastObj;
    /// The glossary terms counted since the task was loaded.
    std::vector<std::string> TaskObjNames;
    /// A copy, since a change of language replaces the table.
    std::optional<TaskData> Data;

    /// Whether its stage is open, or it is one that counts at every stage.
    bool IsActive() const;
    /// Whether every counter has reached its goal.
    bool Over() const;

    void AddTaskObjValue(const std::string& objective, int v) { DicTastObj[objective] += v; }
    /// The goal, and the least level that an event must carry; -1 for an objective that the row lacks.
    int GetTaskObjNum(const std::string& objective) const { return ObjectiveValue(objective, 0); }
    int GetTaskObjLevel(const std::string& objective) const { return ObjectiveValue(objective, 1); }

    /// Zeroes the counters, unless the task is done or inactive.
    void Reset();
    /// Brings the counters in line with a row that has changed since they were saved.
    void CheckTaskConfigUpdata();
    void ZeroCounters();

protected:
    void Sync() override;

private:
    int ObjectiveValue(const std::string& objective, std::size_t index) const;
};

} // namespace Quorin
