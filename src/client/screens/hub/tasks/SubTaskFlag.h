/*
 * Declares the row that shows one task and reports clicks on its two buttons through actions set
 * by its owner.
 */
#pragma once

#include "client/widgets/Widget.h"
#include "data/rows/TaskRows.h"
#include "progression/tasks/TaskEnums.h"

namespace Quorin {

class RewardIcon;

/// One task in the book.
class SubTaskFlag final : public Behaviour {
public:
    // The member has the same name as its class, so the type has to be qualified here.
    Quorin::RewardIcon* RewardIcon = nullptr;
    Text *TaskName = nullptr, *TaskFinshNumTxt = nullptr, *TaskNeedNumTxt = nullptr, *TaskDesTxt = nullptr;
    Image* TaskProgressIcon = nullptr;
    Button *ReciveRewardBtn = nullptr, *TaskInfoBtn = nullptr;
    Node* TaskDone = nullptr;
    /// The rule beneath the row.
    Node* TaskHideObj = nullptr;

    // Set by `SetTaskData`; while it is 0, `SetTaskNum` draws a full bar.
    int TaskNeedValue = 0;
    // Both receive the row's current task, and an unset one is skipped.
    std::function<void(const TaskData&)> Action_ReciveReward, Action_TaskInfo;

    const TaskData& GetTaskData() const { return data; }
    void SetTaskData(TaskData value);
    void SetTaskNum(int finished);
    void SetTaskState(TaskStatusEnum state);
    void ShowTask(bool show);

private:
    void OnCreate() override;

    TaskData data;
};

/// Throws when the task has none.
const TaskDescInfo& TaskTexts(int taskID);

} // namespace Quorin
