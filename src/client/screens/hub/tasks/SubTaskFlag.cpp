/*
 * Fills one row of the task book with a task's reward, texts, progress and state. `SetTaskData`
 * comes first: it stores the needed amount by which `SetTaskNum` divides, and gives the icon the
 * reward type from which `SetTaskState` gets its animation.
 */
#include "client/screens/hub/tasks/SubTaskFlag.h"

#include <fmt/format.h>

#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/shell/View.h"
#include "data/ClientConfig.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

const TaskDescInfo& TaskTexts(int taskID) {
    const TaskDescInfo* texts = ClientConfig::GetTaskDescInfoInfo(taskID);
    FC::Assert(texts != nullptr, fmt::format("task {} has no texts", taskID));
    return *texts;
}

void SubTaskFlag::OnCreate() {
    // The action and the data are read at the click, so both may be set or replaced after the row
    // is created.
    AddClickOp(*ReciveRewardBtn, [this] { CallIfSet(Action_ReciveReward, data); });
    AddClickOp(*TaskInfoBtn, [this] { CallIfSet(Action_TaskInfo, data); });
}

void SubTaskFlag::SetTaskData(TaskData value) {
    data = std::move(value);
    RewardIcon->SetContent(static_cast<RewardTypeEnum>(data.TaskRewardType), data.GetReward());
    const TaskDescInfo& texts = TaskTexts(data.TaskID);
    TaskName->SetText(texts.TaskName);
    TaskDesTxt->SetText(texts.TaskSimpleInfo);
    TaskNeedValue = TaskMannager::Instance().GetTaskNeedNum(data.TaskID);
    TaskNeedNumTxt->SetNumber(TaskNeedValue);
}

void SubTaskFlag::SetTaskNum(int finished) {
    TaskFinshNumTxt->SetNumber(finished);
    // 3 finished out of 4 fills 0.75 of the bar. A task that needs nothing counts as full, which
    // also avoids dividing by zero.
    TaskProgressIcon->FillAmount =
        TaskNeedValue > 0 ? static_cast<float>(finished) / static_cast<float>(TaskNeedValue) : 1;
}

void SubTaskFlag::SetTaskState(TaskStatusEnum state) {
    using enum TaskStatusEnum;
    TaskDone->SetActive(state == GetRewarded);
    // A reward that is done but cannot be collected yet keeps its button, faded to 0.6; a click on
    // it still runs `Action_ReciveReward`.
    UIExt::SetActive(ReciveRewardBtn, state == Done || state == DoneCantGetRewart);
    ReciveRewardBtn->GetNode().GetInChildren<Image>(true)->Color =
        Color::White.WithAlpha(state == DoneCantGetRewart ? 0.6f : 1);
    UIExt::SetActive(TaskInfoBtn, state == UnDone);
    RewardIcon->SetBreathAni(state == Done);
    RewardIcon->SetGetReward(state == GetRewarded);
}

void SubTaskFlag::ShowTask(bool show) {
    GetNode().SetActive(show);
    // The rule is switched along with the row, so a hidden task leaves no line behind.
    TaskHideObj->SetActive(show);
}

} // namespace Quorin
