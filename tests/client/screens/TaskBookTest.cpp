/*
 * Follows the task book from a finished task to its reward chest, the dialogue after it and the
 * difficulty that the stage unlocks, and tests the chest, the dialogue and the help pages on their
 * own as well. Tasks are finished through FinishTasks or by an event sent to the task manager,
 * while rewards are mostly claimed by clicks, with Claim sitting through the chest. A stage's
 * difficulty arrives after its dialogue, so control passes from book to chest to dialogue before
 * the profile changes. The tests share the game's tables and replace some of them to reach rare
 * cases.
 */
#include "client/screens/codex/UIDialogue.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/SubTaskFlag.h"
#include "client/screens/hub/tasks/TaskInfoPage.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/ClientCore.h"
#include "progression/requests/TrialRequests.h"
#include "support/client/ClientTest.h"
#include "support/client/FinishedTasks.h"

namespace Quorin {
namespace {

using testing::HasSubstr;
using testing::Not;

class TaskBookTest : public ClientTest {
protected:
    // The home base is opened for each test because Frame() finds the task book's button on it.
    TaskBookTest() {
        game.NewProfile();
        MainScene::Open();
    }

    static TaskMannager& Tasks() { return TaskMannager::Instance(); }
    static GeneralFrame& Frame() { return *Views().GetView<MainScene>(UIViewName::MainScene)->Frame; }
    // Needs the dialogue to have been opened already, which claiming a stage's reward does.
    static UIDialogue& Dialogue() { return *Views().GetView<UIDialogue>(UIViewName::UIDialogue); }

    static TaskScene& OpenBook() {
        Driver::Click(*Frame().TaskBookBtn);
        Driver::Wait(0.3f);
        return *Views().GetView<TaskScene>(UIViewName::TaskScene);
    }

    /// Also sits through the chest.
    void Claim(const Behaviour& control) {
        Driver::Click(control);
        Driver::Wait(0.3f);
        Driver::Click({100, 500});
        ASSERT_TRUE(game.IsOpen(UIViewName::RewardScene)) << "it cannot be closed before it bursts";
        Driver::Wait(1.5f);
        Driver::Click({100, 500});
        ASSERT_FALSE(game.IsOpen(UIViewName::RewardScene));
    }

    bool HasEasy() { return game.Me().CheckDifficultyUnlocked(Difficulty::Easy); }
    bool HasBuilding(SceneNameEnum building) {
        return UIExt::PlayerManger().CheckBuildingUnlocked(game.Me(), building);
    }
};

TEST_F(TaskBookTest, AStageIsClaimedFromItsFirstTaskToItsDifficulty) {
    FinishTasks({101, 102, 103, 104});
    TaskScene& book = OpenBook();
    // Four of the stage's five tasks are done, and 4 / 5 is 0.8. The stage's reward must not open
    // until the bar is full.
    EXPECT_FLOAT_EQ(book.TaskProgressBarImg->FillAmount, 0.8f);
    Driver::Click(*book.TaskProgressRewardIcon);
    Driver::Wait(0.2f);
    EXPECT_FALSE(game.IsOpen(UIViewName::RewardScene));

    // Finishes the fifth task while the book is open, so its row must change without a reopening.
    Tasks().Refresh(InteractType::Get, TaskOBJName::gameVictory, 3, 1);
    EXPECT_EQ(book.SubTaskFlags[4]->TaskFinshNumTxt->GetText(), "1");
    EXPECT_TRUE(game.IsOpen(UIViewName::GameTips));
    UIExt::HideGameTip();

    // Checked just before the rows are claimed: the building comes with a task's reward, not with
    // finishing the task.
    EXPECT_FALSE(HasBuilding(SceneNameEnum::Armory));
    for (SubTaskFlag* row : book.SubTaskFlags) {
        Claim(*row->ReciveRewardBtn);
        EXPECT_TRUE(row->TaskDone->IsActive());
    }
    // The light on the frame tells that something waits to be claimed. Taking the stage's reward
    // puts it out and closes the book.
    EXPECT_TRUE(Frame().LightAniObj->IsActive());
    Claim(*book.TaskProgressRewardIcon);
    EXPECT_FALSE(Frame().LightAniObj->IsActive() || game.IsOpen(UIViewName::TaskScene));

    // One click completes a line and the next goes on.
    for (const char* speaker : {"Barlok", "Melissa", "Pippa", "Barlok"}) {
        Driver::Wait(0.2f);
        EXPECT_EQ(Dialogue().Name->GetText(), speaker);
        // Looked at on every line, so the difficulty must not come before the talk is over, nor
        // the end sign before the line is fully typed.
        EXPECT_FALSE(HasEasy() || Dialogue().EndSign->IsActive());
        Driver::Click({960, 200});
        EXPECT_TRUE(Dialogue().EndSign->IsActive());
        Driver::Click({960, 200});
    }
    Driver::Wait(2);
    EXPECT_EQ(OpenBook().CurTaskLevel, 2);

    // The server has it all too.
    game.Arrange([](Player&) {});
    EXPECT_TRUE(HasEasy() && HasBuilding(SceneNameEnum::Armory));
}

// As on the desktop: the page of a task first, then the book.
TEST_F(TaskBookTest, EscapeClosesThePageOfATaskAndThenTheBook) {
    TaskScene& book = OpenBook();
    Driver::Click(*book.SubTaskFlags.at(0)->TaskInfoBtn);
    Driver::Wait(0.3f);
    ASSERT_TRUE(book.TaskInfoPage->GetNode().IsActiveInScene());
    // The page lies over the book, so the first Escape goes to it and the second reaches the book.
    Driver::HitKey(Key::Escape);
    Driver::Wait(0.3f);
    EXPECT_FALSE(book.TaskInfoPage->GetNode().IsActiveInScene());
    EXPECT_TRUE(game.IsOpen(UIViewName::TaskScene));
    Driver::HitKey(Key::Escape);
    Driver::Wait(0.3f);
    EXPECT_FALSE(game.IsOpen(UIViewName::TaskScene));
}

TEST_F(TaskBookTest, ADifficultyIsNotLostToAnUnfinishedDialogue) {
    FinishTasks({101, 102, 103, 104, 105});
    Claim(*OpenBook().TaskProgressRewardIcon);
    // Cuts the dialogue off before its end, which is where the difficulty would have been given.
    Views().CloseAllUI();
    Driver::Wait(0.2f);
    ASSERT_FALSE(HasEasy());
    // Coming back to the home base must hand over what the broken-off dialogue still owed.
    MainScene::Open();
    Driver::Wait(0.2f);
    EXPECT_TRUE(HasEasy());
}

TEST_F(TaskBookTest, AStageWithoutTasksOrDialogueIsFullAndUnlocksAtOnce) {
    // Both tables are emptied before the book opens. With no tasks the bar would have to divide 0
    // by 0, and it must show full; with no dialogue the unlock has nothing to wait for.
    Tasks().DicTask = {};
    ClientConfig::Instance().DicTaskDialogueDatas = {};
    TaskScene& book = OpenBook();
    EXPECT_EQ(book.TaskProgressBarImg->FillAmount, 1);
    Claim(*book.TaskProgressRewardIcon);
    Driver::Wait(0.2f);
    EXPECT_TRUE(HasEasy());
}

TEST_F(TaskBookTest, DuringARunNothingIsClaimed) {
    FinishTasks({104});
    // This mode is how the frame looks during a run, and the book goes by it when it refuses a
    // claim.
    Frame().Mode = GeneralFrame::CurrencyMode::Hide;
    // Row 3 is task 104, whose reward brings the Armory. Neither the building nor the mark for a
    // received reward may appear.
    Driver::Click(*OpenBook().SubTaskFlags[3]->ReciveRewardBtn);
    Driver::Wait(0.3f);
    EXPECT_NO_THROW(Driver::Showing(ClientConfig::Translation("CollectLater")));
    EXPECT_FALSE(HasBuilding(SceneNameEnum::Armory) || Tasks().DicTask[104].RecivedReward);
}

TEST_F(TaskBookTest, TheTipOfADoneTaskGoesOnceTheBookIsOpenedWhereItsRewardCanBeClaimed) {
    // Looks the view up at each call, since it may not exist yet, in which case there is no tip
    // either.
    const auto tipShown = [] {
        const auto tips = Views().GetView<GameTips>(UIViewName::GameTips);
        return tips && tips->GeneralTips->Find("TaskComplete") != nullptr;
    };
    Tasks().Refresh(InteractType::Get, TaskOBJName::gameVictory, 3, 1);
    ASSERT_TRUE(tipShown());

    Frame().Mode = GeneralFrame::CurrencyMode::Hide;
    // Opening the book is not enough to clear the tip in this mode, as its reward cannot be
    // claimed yet.
    Driver::Click(*OpenBook().CloseBtn);
    EXPECT_TRUE(tipShown()) << "during a run the tip still says where to claim";
    ASSERT_FALSE(game.IsOpen(UIViewName::TaskScene));

    // Back in the mode of the home base, where the same opening must remove the tip.
    Frame().Mode = GeneralFrame::CurrencyMode::Raise;
    OpenBook();
    EXPECT_FALSE(tipShown());
    UIExt::ShowGameTip(GameTip::TaskComplete);
    EXPECT_TRUE(tipShown()) << "it is not turned off for good";
}

TEST_F(TaskBookTest, TheTipOfATaskDoneInTheLastRunGoesWhenTheNextBegins) {
    const auto tipShown = [] {
        const auto tips = Views().GetView<GameTips>(UIViewName::GameTips);
        // Unlike the test above, this also asks whether the view is active in the scene, so a tip
        // inside a hidden view counts as gone.
        return tips && tips->GeneralTips->Find("TaskComplete") && tips->GetNode().IsActiveInScene();
    };
    Tasks().Refresh(InteractType::Get, TaskOBJName::gameVictory, 3, 1);
    ASSERT_TRUE(tipShown());
    Driver::Click(*Views().GetView<MainScene>(UIViewName::MainScene)->BtnEnterBattle);
    ASSERT_TRUE(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::UIAdjustTeam); }));
    EXPECT_FALSE(tipShown()) << "it would lie over every screen up to the first battle";
}

TEST_F(TaskBookTest, TheLastStageEndsTheBook) {
    SkipToTaskStage(8);
    FinishTasks({801, 802, 803, 804, 805});
    // The five rewards are taken through the manager to save the clicks and chests; the stage's
    // own reward is still claimed on the screen.
    for (int id = 801; id <= 805; ++id) Tasks().ReceiveSubTaskReward(id);
    Claim(*OpenBook().TaskProgressRewardIcon);
    // Skipping ends the dialogue just as reading it does, and with no stage after this one the
    // button of the book goes too.
    Driver::Click(*Dialogue().SkipBtn);
    EXPECT_FALSE(game.IsOpen(UIViewName::UIDialogue) || Frame().TaskBookBtn->GetNode().IsActive());
    EXPECT_TRUE(Tasks().MgrData.TaskClear);
}

TEST_F(TaskBookTest, EveryStageAndSpeakerHasItsPictures) {
    TaskScene& book = OpenBook();
    for (const auto& [id, stage] : ClientConfig::Instance().DicStageTaskData) {
        SkipToTaskStage(stage.TaskLevel);
        book.Refresh();
        // Gives the page time to ask for its pictures before the next stage replaces them. Those
        // not found gather in MissingAssets, which is checked once at the end.
        Driver::Step(2);
    }
    for (const auto& [id, line] : ClientConfig::Instance().DicTaskDialogueDatas) {
        game.Open<UIDialogue>(UIViewName::UIDialogue).PlayerDialogue(id);
        Driver::Step(2);
    }
    EXPECT_THAT(game.MissingAssets, testing::IsEmpty());
}

TEST_F(TaskBookTest, TheChestListsCurrenciesInOrderAndHidesAnEmptyOne) {
    Table<int> rewards;
    // The chest must keep this order. The medal of 0 gets an icon too, but a hidden one, so the
    // values read 5, 0 hidden, 7.
    rewards["Hiralion"] = 5;
    rewards["Medal"] = 0;
    rewards["Cipee"] = 7;
    RewardScene& chest = game.Open<RewardScene>(UIViewName::RewardScene);
    chest.EnterScene(rewards, RewardTypeEnum::Currency, {});
    Driver::Wait(2);
    std::vector<std::string> shown;
    // The true takes in inactive icons as well; without them the hidden medal could not be seen.
    for (const RewardIcon* icon : chest.RewardList->GetAllInChildren<RewardIcon>(true))
        shown.push_back(icon->Value->GetText() + (icon->GetNode().IsActiveInScene() ? "" : " hidden"));
    EXPECT_THAT(shown, testing::ElementsAre("5", "0 hidden", "7"));
    Driver::Click({100, 500});
    EXPECT_FALSE(game.IsOpen(UIViewName::RewardScene)) << "without a follow-up it just closes";
}

TEST_F(TaskBookTest, ALineTypesAtItsSpeedAndTheEndRunsOnce) {
    TaskDialogueData line;
    line.ID = 1;
    line.TaskStage = 7;
    // No line has this id, so the dialogue has a next line by name and none in the table.
    line.NextID = 99;
    // Forty letters, the same in both languages. Typing must still go on after 1.8 s and be over
    // after 2.2 s, which makes about twenty letters a second.
    line.ContentCN = line.ContentEN = std::string(40, 'a');
    ClientConfig::Instance().DicTaskDialogueDatas = {{1, line}};
    int ended = 0;
    // Plays the one line of stage 7 from its start. The counter is shared by both plays, so the
    // second must bring it from 1 to 2.
    const auto play = [&] {
        UIDialogue& dialogue = game.Open<UIDialogue>(UIViewName::UIDialogue, CanvasType::TipCanvas);
        dialogue.PlayerTaskDialogue(7, [&] { ++ended; });
        return &dialogue;
    };

    UIDialogue* dialogue = play();
    EXPECT_FALSE(dialogue->Avatar->GetNode().IsActive()) << "no speaker, no portrait";
    Driver::Wait(1.8f);
    EXPECT_TRUE(dialogue->OnPrintAni);
    Driver::Wait(0.4f);
    EXPECT_TRUE(!dialogue->OnPrintAni && dialogue->EndSign->IsActive());
    // A next line missing from the table ends the dialogue.
    Driver::Click({960, 200});
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(game.IsOpen(UIViewName::UIDialogue));

    dialogue = play();
    Driver::Wait(0.5f);
    // Skips in the middle of the typing. The three seconds that follow would let a leftover of the
    // typing call the end again, and the count must still be 2.
    Driver::Click(*dialogue->SkipBtn);
    Driver::Wait(3);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(game.IsOpen(UIViewName::UIDialogue));
}

TEST_F(TaskBookTest, TheChapterTalkTellsHowTheLastRunWent) {
    // The click completes the line at once, so the text returned is the whole sentence and not
    // what had been typed so far.
    const auto said = [&](int id) {
        UIDialogue& dialogue = game.Open<UIDialogue>(UIViewName::UIDialogue, CanvasType::TipCanvas);
        dialogue.PlayerDialogue(id);
        Driver::Click({960, 200});
        return dialogue.ContentText->GetText();
    };
    game.VeteranProfile();
    // What the line says while no run has ended; the last check of the test compares with it.
    const std::string neutral = said(101);
    EXPECT_THAT(neutral, Not(HasSubstr("came back"))) << "no run has ended yet";

    // Four go out and 4 - Fallen come back, so Fallen 2 must give "two came back". None and all
    // fallen have wordings of their own. Line is the id of the dialogue line.
    const struct {
        int Fallen;
        bool Chinese;
        int Line;
        std::string Said;
    } cases[] = {
        {0, false, 101, "Four went out and four came back. That is my favourite kind of arithmetic, Commander."},
        {2, false, 101,
         "Four went out and two came back. Not my favourite kind of arithmetic, Commander, but we keep "
         "counting."},
        {4, false, 101, "Four went out and none came back. Some sums are carried, Commander, not solved."},
        {2, true, 101, "出去四个，回来两个。指挥官，这笔账我不喜欢，可还得接着算。"},
        {1, false, 803,
         "I have read the roll twice, Commander: four went out and three came back. I raised a cup to "
         "every name on it."},
        {0, true, 803, "指挥官，我点了两遍名。出去的人，全都回来了。"},
        // Lines that tell nothing of the run stay as they are.
        {2, false, 102, "The beasts we met weren't hunting. They were running from something."},
    };
    for (const auto& [fallen, chinese, line, expected] : cases) {
        SCOPED_TRACE(expected);
        game.StartRoute();
        game.Arrange([fallen](Player& p) {
            // The fallen stay in AllHeros, so the index keeps pointing at the next hero, and the
            // list still has four entries afterwards.
            for (int i = 0; i < fallen; ++i) p.Run().HeroDead(*p.Run().AllHeros.at(i));
        });
        ASSERT_EQ(game.Me().Run().AllHeros.size(), 4);
        // Giving up ends the run and leaves the outcome that the line tells of, so it has to come
        // before the line is played.
        TrialRequests::GiveUpGame();
        Driver::Step(2);
        ClientConfig::Instance().SetCurrentLanguage(chinese ? ClientConfig::Chinese : ClientConfig::English);
        EXPECT_EQ(said(line), expected);
        // Back to English, so that the next case starts its run in the same state as the first.
        ClientConfig::Instance().SetCurrentLanguage(ClientConfig::English);
    }

    // Another profile's run tells nothing of this one's.
    ClientCore::Instance().LastRunOutcome->PlayerID += "-other";
    // The outcome now carries another player's id, so the line must fall back to its neutral
    // wording, though a run has ended.
    EXPECT_EQ(said(101), neutral);
}

TEST_F(TaskBookTest, HelpPagesTurnAndOnlyTheBackgroundClosesTheBook) {
    TaskScene& book = OpenBook();
    TaskInfoPage& help = *book.TaskInfoPage;
    Driver::Click(*book.SubTaskFlags[1]->TaskInfoBtn);
    Driver::Wait(0.3f);
    Driver::Click(*help.NextBtn);
    // Pages count from 0 and the label from 1, so page 1 reads "2/2". Being the last page, it has
    // no button to go on.
    EXPECT_EQ(help.SliderPageUpAndDown->CurrentPageIndex(), 1);
    EXPECT_EQ(help.CurIndexTxt->GetText(), "2/2");
    EXPECT_FALSE(help.NextBtn->GetNode().IsActive());
    Driver::Click(*help.CloseBtn);

    // A click on the book's own title must not close it, while the next one, far to the left,
    // falls on the background and must.
    Driver::Click(*book.TaskNameTxt);
    EXPECT_TRUE(game.IsOpen(UIViewName::TaskScene));
    Driver::Click({30, 500});
    EXPECT_FALSE(game.IsOpen(UIViewName::TaskScene));
}

} // namespace
} // namespace Quorin
