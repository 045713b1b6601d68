/*
 * Fills the task book from the task manager's state and carries a reward claim through to its end.
 * Refresh reads the level, the rows, the stage and the lock anew, so a change in the manager shows
 * after the next call. A claim passes from a click to GetReward, which sends the request; only a
 * granted reply marks the reward as received and opens the reward view. That view is handed
 * AfterOpenChest as its follow-up, which for a stage plays a dialogue if there is one and then
 * asks for the difficulties the stage unlocks.
 */
#include "client/screens/hub/tasks/TaskScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "client/screens/codex/UIDialogue.h"
#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/SubTaskFlag.h"
#include "client/screens/hub/tasks/TaskInfoPage.h"
#include "client/shell/View.h"
#include "data/ClientConfig.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/values/Dbase.h"
#include "progression/profile/Player.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

namespace {

constexpr int StageRewardID = -1;
constexpr int ExtraTaskType = 2;

TaskMannager& Tasks() {
    return TaskMannager::Instance();
}

const StageTask* FindStage(int level, int type) {
    return GetCfg(Tasks().GetStageTaskId(level, type), ClientConfig::Instance().DicStageTaskData);
}

// The order of the tests matters: a claimed task is GetRewarded even where claiming is not
// allowed, while a done but unclaimed one then becomes DoneCantGetRewart. An open task is told
// apart by whether it has pages of advice to show.
TaskStatusEnum StateOf(const Task& task, bool canGetReward) {
    if (!task.Done)
        return TaskTexts(task.TaskID).GetPageInfos().empty() ? TaskStatusEnum::UnDoneAndNoInfo : TaskStatusEnum::UnDone;
    if (task.RecivedReward) return TaskStatusEnum::GetRewarded;
    return canGetReward ? TaskStatusEnum::Done : TaskStatusEnum::DoneCantGetRewart;
}

// A reward that has been earned is announced as ready only where it can be claimed. Otherwise the
// hint is the same "CollectLater" that GetReward answers a click with.
const char* StageHint(TaskStatusEnum status, bool canGetReward) {
    if (status == TaskStatusEnum::GetRewarded) return "ChapterRewardTaken";
    if (status != TaskStatusEnum::Done) return "ChapterRewardLocked";
    return canGetReward ? "ChapterRewardReady" : "CollectLater";
}

void UnlockDifficulty(int mask) {
    PlayerRequests::UnlockDifficulty(mask, [](const Reply<>& reply) {
        reply ? UIExt::SuccessAni("UnLockMapLevel", {}, true) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    });
}

} // namespace

void TaskScene::OnCreate() {
    BgBtn->Clicked.Add(this, &TaskScene::ExitScene);
    AddClickOp(*CloseBtn, [this] { ExitScene(); });
    TaskProgressRewardIcon->Action_Click = [this] { ReciveReward(); };
    Listen(ClientConfig::Instance().LanguageChanged, &TaskScene::Refresh);
}

void TaskScene::OnTaskCompleted() {
    UIExt::ShowGameTip(GameTip::TaskComplete);
    if (const auto book = UIViewManager::Ins().GetView<TaskScene>(UIViewName::TaskScene)) book->Refresh();
}

void TaskScene::EnterScene(bool cangetReward) {
    this->cangetReward = cangetReward;
    // The tip sends the player here to claim; left open, it would lie over the rows' claim buttons.
    if (cangetReward) UIExt::CloseGameTip(GameTip::TaskComplete);
    // Tasks with a TaskTime are reset on each entry, before Refresh, so that the rows show the
    // state after the reset.
    for (auto& [id, task] : Tasks().DicTask)
        if (task.Data->TaskTime != 0) task.Reset();
    // The exchange gives back the old value, so this block runs on the first entry only; later
    // entries keep the type chosen last.
    if (!std::exchange(init, true)) {
        CurTaskType = TaskMgrData::MainTaskType;
        TaskInfoPage->Close();
    }
    Refresh();
}

void TaskScene::ExitScene() {
    UIViewManager::Ins().CloseUIView(UIViewName::TaskScene);
}

void TaskScene::SwithTaskType(int type) {
    CurTaskType = type;
    Refresh();
}

void TaskScene::SwitchTaskLevel(bool next) {
    if (next && CurTaskLevel < TaskMannager::MaxTaskStage) ++CurTaskLevel;
    if (!next && CurTaskLevel > TaskMannager::MinTaskStage) --CurTaskLevel;
    Refresh();
}

void TaskScene::Refresh() {
    // Language changes and completed tasks can call this while the book is hidden. EnterScene
    // refreshes anyway, so nothing is lost by skipping it.
    if (!GetNode().IsActive()) return;
    CurTaskLevel = Tasks().MgrData.LevelOf(CurTaskType);
    const StageTask* stage = FindStage(CurTaskLevel, CurTaskType);
    // No stage for this level means that there is nothing left to list, so the book closes and the
    // button leading to it is told to hide.
    if (!stage) {
        ExitScene();
        Tasks().TaskAllDone();
        return EventManager::Instance().TriggerEvent(EventTypeDefine::HideTaskBtn);
    }
    TaskProgressBarImg->FillAmount = RefreshRows();
    RefreshStage(*stage);
    RefreshLock();
}

// All rows are hidden first, because this stage may have fewer tasks than the one shown before.
// Matching tasks then take the rows in order; more tasks than rows would make at() throw. With two
// of five tasks done the result is 0.4, and with none listed it is 1, which also avoids dividing
// by zero.
float TaskScene::RefreshRows() {
    for (SubTaskFlag* row : SubTaskFlags) row->ShowTask(false);
    std::size_t listed = 0, done = 0;
    for (const auto& [id, task] : Tasks().DicTask) {
        if (task.Data->TaskLevel != CurTaskLevel || task.Data->TaskType != CurTaskType) continue;
        SubTaskFlag& row = *SubTaskFlags.at(listed++);
        row.ShowTask(true);
        row.SetTaskData(*task.Data);
        // Progress can run past the goal: 12 of a needed 10 is shown as 10.
        row.SetTaskNum(std::min(Tasks().GetTaskFinishNum(id), row.TaskNeedValue));
        row.Action_ReciveReward = [this](const TaskData& data) { GetTaskReward(data); };
        row.Action_TaskInfo = [this](const TaskData& data) { ShowTaskInfo(data); };
        row.SetTaskState(StateOf(task, cangetReward));
        if (task.Done) ++done;
    }
    return listed == 0 ? 1 : static_cast<float>(done) / static_cast<float>(listed);
}

void TaskScene::RefreshStage(const StageTask& stage) {
    ChapterTxt->SetText(fmt::format(fmt::runtime(ClientConfig::Translation("TaskChapter")), CurTaskLevel));
    TaskNameTxt->SetText(ClientConfig::Localized(stage.TaskNameCN, stage.TaskNameEN));

    const auto type = static_cast<RewardTypeEnum>(stage.RewardType);
    TaskProgressRewardIcon->SetContent(type, stage.GetReward());
    RewardNameTxt->SetText(RewardName(type, stage.GetReward().Name));
    RewardDescTxt->SetText(TaskProgressRewardIcon->FloatingTip());

    const TaskStatusEnum status = Tasks().GetStageRewardStatus(CurTaskLevel, CurTaskType);
    TaskProgressRewardIcon->SetBreathAni(status == TaskStatusEnum::Done);
    ReciveStageTaskObj->SetActive(status == TaskStatusEnum::GetRewarded);
    StageHintTxt->SetPhrase(StageHint(status, cangetReward));
}

void TaskScene::RefreshLock() {
    const bool typeLocked = CurTaskType == ExtraTaskType && !Tasks().UnLockExTask;
    const bool levelLocked = CurTaskLevel > Tasks().MgrData.LevelOf(CurTaskType);
    LockMaskObj->SetActive(typeLocked || levelLocked);
    if (levelLocked) LockInfoTxt->SetPhrase("needUnlockTaskLevel");
    // Set last, so this phrase wins if both locks apply.
    if (typeLocked) LockInfoTxt->SetPhrase("UnLockHigherTypeTask");
}

void TaskScene::ShowTaskInfo(const TaskData& data) {
    CurClickData = data;
    TaskInfoPage->Open(0, static_cast<int>(TaskTexts(data.TaskID).GetPageInfos().size()), data.TaskID);
}

void TaskScene::ReciveReward() {
    // The icon can be clicked in any state, so the status is checked here before a request is
    // made.
    if (Tasks().GetStageRewardStatus(CurTaskLevel, CurTaskType) != TaskStatusEnum::Done) return;
    std::vector<std::string> keys;
    std::vector<int> values;
    Tasks().GetStageReward(CurTaskLevel, CurTaskType, keys, values);
    if (const StageTask* stage = FindStage(CurTaskLevel, CurTaskType))
        GetReward(keys, values, stage->RewardType, StageRewardID);
}

// The row hands over only the task's fixed data, so the live task is looked up again for its Done
// and RecivedReward flags. A claim that is already recorded ends here without a request.
void TaskScene::GetTaskReward(const TaskData& data) {
    const Task* task = GetCfg(data.TaskID, Tasks().DicTask);
    if (!task || !task->Done || task->RecivedReward) return;
    const TaskReward reward = task->Data->GetReward();
    GetReward({reward.Name}, {reward.Count}, task->Data->TaskRewardType, data.TaskID);
}

// `keys` and `values` run in parallel: the count at an index belongs to the key at the same index.
// The level and type are copied into the reply's callback, since the book may show another stage
// when the reply comes.
void TaskScene::GetReward(const std::vector<std::string>& keys, const std::vector<int>& values, int rewardType,
                          int taskID) {
    if (!cangetReward) return UIExt::TipPopup("CollectLater");
    // Only showing the reward needs the scene. The reply's callback records the reward through the
    // manager, so that step does not depend on the book still being there.
    const auto show = WhileAlive([=, this] { ShowReward(keys, values, rewardType, taskID < 0); });
    const auto granted = [show, taskID, level = CurTaskLevel, type = CurTaskType](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        if (taskID <= 0)
            Tasks().ReceiveStageReward(level, type);
        else
            Tasks().ReceiveSubTaskReward(taskID);
        show();
    };
    PlayerRequests::GrantReward(static_cast<RewardTypeEnum>(rewardType), keys, values, granted);
}

void TaskScene::ShowReward(const std::vector<std::string>& keys, const std::vector<int>& values, int rewardType,
                           bool isStageTask) {
    Table<int> rewards;
    for (std::size_t i = 0; i < keys.size(); ++i) rewards[keys[i]] = values.at(i);
    // The stage is fixed now, because a refresh can move CurTaskLevel on before this follow-up
    // runs.
    const Action after = WhileAlive(
        [this, isStageTask, type = CurTaskType, level = CurTaskLevel] { AfterOpenChest(isStageTask, type, level); });
    UIViewManager::Ins()
        .OpenView<RewardScene>(UIViewName::RewardScene)
        ->EnterScene(std::move(rewards), static_cast<RewardTypeEnum>(rewardType), after);

    if (Tasks().CheckExitTaskReward()) return;
    Dbase payload;
    payload.SetInt("key", 0);
    EventManager::Instance().TriggerEvent(EventTypeDefine::OpenTaskBreath, &payload);
}

// A single task only needs the book redrawn. For a stage with a dialogue, the unlocking waits for
// the dialogue's callback; UnlockMapLevel is static, so that callback does not touch the book,
// which is closed in the meantime.
void TaskScene::AfterOpenChest(bool isStageTask, int taskType, int taskLevel) {
    if (!isStageTask) return Refresh();
    if (!UIDialogue::FirstLineOf(taskLevel)) return UnlockMapLevel(taskType, taskLevel);
    UIViewManager::Ins()
        .OpenView<UIDialogue>(UIViewName::UIDialogue, CanvasType::TipCanvas)
        ->PlayerTaskDialogue(taskLevel, [=] { UnlockMapLevel(taskType, taskLevel); });
    Refresh();
    ExitScene();
}

void TaskScene::UnlockMapLevel(int taskType, int taskLevel) {
    for (const auto& [id, stage] : ClientConfig::Instance().DicStageTaskData) {
        if (stage.TaskType == taskType && stage.TaskLevel == taskLevel && stage.GetUnlockMapLevel() > 0)
            UnlockDifficulty(stage.GetUnlockMapLevel());
    }
}

void TaskScene::UnlockMissedMapLevels() {
    const Player* me = UIExt::Me();
    // With a hard-core profile, the manager still holds the stages of the profile before it.
    if (!me || me->OnHardMode()) return;
    for (const int id : Tasks().MgrData.RecivedStageTaskID) {
        const StageTask* stage = GetCfg(id, ClientConfig::Instance().DicStageTaskData);
        const int mask = stage ? stage->GetUnlockMapLevel() : 0;
        // The mask is a set of bits, and all of them must be present. For mask 6 (binary 110), a
        // player with 2 (010) lacks one bit and the request is sent again, while a player with 7
        // (111) needs nothing.
        if (mask > 0 && (me->UnlockedDifficulty & mask) != mask) UnlockDifficulty(mask);
    }
}

} // namespace Quorin
