#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Table.h"

namespace Quorin {

struct TaskReward {
    std::string Name; ///< A resource, building, faction or hero.
    int Count = -1;   ///< -1 when the cell gives none.
};

struct TaskData {
    int TaskID = 0, TaskType = 0;
    std::string TaskObjID; ///< A JSON object; see `DicTaskObj`.
    int InteractType = 0, EffectStage = 0, TaskTime = 0, TaskLevel = 0;
    std::string Reward;
    int TaskRewardType = 0;
    QUORIN_FIELDS(TaskID, TaskType, TaskObjID, InteractType, EffectStage, TaskTime, TaskLevel, Reward, TaskRewardType)

    TaskReward GetReward() const;
    /// Objective to its goal and the least level that counts. A cell that does not parse is logged and gives none.
    const Table<std::vector<int>>& DicTaskObj() const;

private:
    mutable std::optional<Table<std::vector<int>>> objectives;
};

struct StageTask {
    int TaskID = 0, TaskType = 0, TaskLevel = 0;
    std::string Reward;
    int RewardType = 0;
    std::string TaskNameCN, TaskNameEN;
    std::string UnlockMapLevel; ///< A `Difficulty`, in hexadecimal.
    QUORIN_FIELDS(TaskID, TaskType, TaskLevel, Reward, RewardType, TaskNameCN, TaskNameEN, UnlockMapLevel)
    QUORIN_COMPUTED(GetUnlockMapLevel)

    TaskReward GetReward() const;
    int GetUnlockMapLevel() const;
    /// The level of the first stage that unlocks `difficulty`, or 0.
    static int DiffToTaskLevel(int difficulty);
};

struct TaskDescInfo {
    int TaskID = 0;
    std::string TaskName, TaskSimpleInfo, Page1, Page2, Page3, Page4, Page5;
    QUORIN_FIELDS(TaskID, TaskName, TaskSimpleInfo, Page1, Page2, Page3, Page4, Page5)

    std::vector<std::string> GetPageInfos() const;
};

struct TaskDialogueData {
    int ID = 0, TaskStage = 0, NextID = 0;
    std::string NPCCN, NPCEN, ContentCN, ContentEN;
    QUORIN_FIELDS(ID, TaskStage, NextID, NPCCN, NPCEN, ContentCN, ContentEN)
    QUORIN_COMPUTED(Content)

    const std::string& Content() const;
};

} // namespace Quorin
