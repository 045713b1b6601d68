#pragma once

#include "client/widgets/Widget.h"
#include "data/rows/TaskRows.h"
#include "progression/tasks/TaskEnums.h"

namespace Quorin {

class RewardIcon;
class SubTaskFlag;
class TaskInfoPage;

/// The task book: the current stage's tasks, and the claiming of their rewards and of the stage's own.
class TaskScene final : public UIContent {
public:
    Button *BgBtn = nullptr, *CloseBtn = nullptr;
    Text *ChapterTxt = nullptr, *TaskNameTxt = nullptr, *RewardNameTxt = nullptr, *RewardDescTxt = nullptr,
         *StageHintTxt = nullptr, *LockInfoTxt = nullptr;
    Image* TaskProgressBarImg = nullptr;
    RewardIcon* TaskProgressRewardIcon = nullptr;
    Node *ReciveStageTaskObj = nullptr, *LockMaskObj = nullptr;
    std::vector<SubTaskFlag*> SubTaskFlags;
    Quorin::TaskInfoPage* TaskInfoPage = nullptr;

    int CurTaskLevel = 1;
    int CurTaskType = 1;
    std::optional<TaskData> CurClickData;

    std::string ToModuleName() const override { return "Player"; }

    /// During a run the book can only be read.
    void EnterScene(bool cangetReward);
    /// Past the last stage, this ends the book for good.
    void Refresh();
    void ExitScene();
    void SwithTaskType(int type);
    /// Has no lasting effect, since a refresh returns to the current stage.
    void SwitchTaskLevel(bool next);
    void ShowTaskInfo(const TaskData& data);

    /// The stage's reward.
    void ReciveReward();
    void GetTaskReward(const TaskData& data);
    /// `taskID` is -1 for the stage's reward.
    void GetReward(const std::vector<std::string>& keys, const std::vector<int>& values, int rewardType, int taskID);
    void ShowReward(const std::vector<std::string>& keys, const std::vector<int>& values, int rewardType,
                    bool isStageTask);
    void AfterOpenChest(bool isStageTask, int taskType, int taskLevel);

    /// Asks for the difficulties that the stage unlocks.
    static void UnlockMapLevel(int taskType, int taskLevel);
    /// Makes up for a game that was quit between a stage's reward and the end of its dialogue.
    static void UnlockMissedMapLevels();
    /// Shows the tip, and brings an open book up to date.
    static void OnTaskCompleted();

private:
    void OnCreate() override;
    /// Gives the share of them that is done.
    float RefreshRows();
    void RefreshStage(const StageTask& stage);
    void RefreshLock();

    bool cangetReward = false;
    bool init = false;
};

Node& TaskSceneLayout(TaskScene& view);

} // namespace Quorin
