/*
 * Exercises the shared client controls the way a player would and checks what they show and
 * report: switches, a panel that closes on outside presses, paged lists, a swipe pager, the
 * upgrade box, the general frame and a building's label. The usual path is to build a layout, put
 * it on the screen with game.Show, act through Driver or the control's own methods, and then read
 * its public parts. Several controls settle over later frames, so Driver::Step or Driver::Wait
 * stands between an action and a check that depends on it.
 */
#include "client/theme/Theme.h"
#include "client/widgets/controls/Attachments.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/controls/Switches.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/paging/PageableContent.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/rows/HomeBaseRows.h"
#include "engine/system/System.h"
#include "engine/ui/ScrollView.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/values/Dbase.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using namespace Ui;
using testing::ElementsAre;
using ControlsTest = ClientTest;

bool IsShown(UIExt::NodeRef part) {
    return part->IsActiveInScene();
}

// The payload is a local passed by address, so a listener has to read it before TriggerEvent
// returns. In the test below, key 1 lights the task book and key 0 puts the light out.
void AnnounceReward(int key) {
    Dbase payload;
    payload.SetInt("key", key);
    EventManager::Instance().TriggerEvent(EventTypeDefine::OpenTaskBreath, &payload);
}

// The second click lands while the knob is still moving. It is reported with the same value as the
// first, true, and does not turn the switch back; the third, after the move has ended, reports
// false.
TEST_F(ControlsTest, TwoQuickClicksMoveASwitchOnceAndReportTwice) {
    auto& knob = game.Show(Build(SliderButtonLayout)).Get<SliderButton>();
    std::vector<bool> reports;
    knob.Action_SwitchClicked = [&](bool on) { reports.push_back(on); };
    Driver::Click(knob);
    Driver::Click(knob);
    // Lets the knob arrive. Without this pause the third click would fall into the same move as
    // the second, and the position check would read a knob still on its way.
    Driver::Wait(0.3f);
    EXPECT_FLOAT_EQ(knob.SliderImg->GetNode().Position().x, knob.OnLocalX);
    Driver::Click(knob);
    EXPECT_THAT(reports, ElementsAre(true, true, false));
}

TEST_F(ControlsTest, ASwitchWithoutAnimationStillWaitsAFrameForItsKnob) {
    auto& knob = game.Show(Build(SliderButtonLayout)).Get<SliderButton>();
    knob.SwitchState(true, false);
    // Comes in the same frame as the call before it and is ignored, so the switch stays on. After
    // the Step below the same call gets through.
    knob.SwitchState(false, false);
    EXPECT_TRUE(knob.IsOn());
    Driver::Step();
    EXPECT_FLOAT_EQ(knob.SliderImg->GetNode().Position().x, knob.OnLocalX);
    knob.SwitchState(false, false);
    EXPECT_FALSE(knob.IsOn());
}

// Clicked runs before the flip and Action_SwitchClicked after it, with the new state. From off,
// the first click therefore records false, true and the second true, false.
TEST_F(ControlsTest, ASwitchButtonsListenersSeeTheStateBeforeItFlips) {
    const Element look = game.Show(Row(Picture("Theme/SwitchOn"), Picture("Theme/Knob").With<SwitchBtn>()));
    SwitchBtn& button = *look->Child(1).Get<SwitchBtn>();
    // The row's two pictures lend the button its sprites. The button sits on the second picture,
    // so that child's image is the one that shows the state.
    button.OnSprite = look->Child(0).Get<Image>()->GetSprite();
    button.OffSprite = look->Child(1).Get<Image>()->GetSprite();
    std::vector<bool> seen;
    button.Clicked.Add(&seen, [&] { seen.push_back(button.SwitchState()); });
    button.Action_SwitchClicked = [&](bool on) { seen.push_back(on); };
    Driver::Click(button.GetNode());
    Driver::Click(button.GetNode());
    EXPECT_THAT(seen, ElementsAre(false, true, true, false));
    EXPECT_EQ(look->Child(1).Get<Image>()->GetSprite(), button.OffSprite);
}

// What decides is where the pointer is, not which node takes the press or whether a mouse button
// made it.
TEST_F(ControlsTest, AnyPressOutsideAPanelClosesIt) {
    const Element panel = game.Show(Solid(Color::White).Size(200).With<ClickClose>());
    Driver::Click(panel.GetNode());
    EXPECT_TRUE(panel->IsActive());
    // Another panel over it takes the press, but the pointer is still within its bounds.
    const Element over = game.Show(Solid(Color::Black).Size(100).Blocking());
    Driver::Click(over.GetNode());
    EXPECT_TRUE(panel->IsActive());
    over->SetActive(false);
    // The pointer now rests in the corner, outside the panel, so even a key press closes it.
    Driver::Hover({10, 10});
    Driver::HitKey(Key::Escape);
    EXPECT_FALSE(panel->IsActive());
}

// Nine labels at eight to a page make two pages. Page 5 is clamped to index 1, the last, which
// leaves PageUpBtn nowhere to go; PageDownBtn leads back to the eight labels of page 0.
TEST_F(ControlsTest, PagesAreClampedAndHideTheButtonsThatLeadNowhere) {
    struct Lines final : PageableContent<Text> {
        Lines() : PageableContent(1, 8) {}
    };
    const Element page = Column(Column(), Build(PageUpAndDownLayout));
    auto& lines = page->Add<Lines>();
    lines.ListTransform = &page->Child(0);
    // Bind fills PageUpAndDown while the page is being put together, so the pointer is set by the
    // time the next line dereferences it.
    game.Show(page.Bind(lines.PageUpAndDown));
    const PageUpAndDown& control = *lines.PageUpAndDown;

    std::vector<Text*> items;
    for (int i = 0; i < 9; ++i) items.push_back(&Label("line").Get<Text>());
    lines.BuildList(items);
    lines.SetCurrentPage(5);
    // The text counts from one, so page index 1 reads as 2.
    EXPECT_EQ(control.PageText->GetText(), "2/2");
    EXPECT_THAT(lines.ListTransform->GetAllInChildren<Text>(), ElementsAre(items[8]));
    EXPECT_FALSE(IsShown(control.PageUpBtn));
    Driver::Click(*control.PageDownBtn);
    EXPECT_EQ(lines.ListTransform->GetAllInChildren<Text>().size(), 8u);

    lines.BuildList({});
    lines.SetCurrentPage(0);
    // An empty list has no page to stand on: asking for 0 gives -1, and both buttons go.
    EXPECT_EQ(lines.CurrentPage(), -1);
    EXPECT_FALSE(IsShown(control.PageUpBtn) || IsShown(control.PageDownBtn));
}

// Three pages rest at 0, 0.5 and 1. A plain move from 0 to 0.2 would still be nearest to page 0,
// yet it ends on page 2 because the distance is amplified. A move of 0.0625 stays too small to
// leave its page.
TEST_F(ControlsTest, ASwipeIsAmplifiedAndGlidesToTheNearestPage) {
    auto& pager = game.Show(SwipePager(Row(), 500, 200)).Get<SliderPageUpAndDown>();
    std::vector<int> pages;
    pager.OnPageChanged = [&](int page) { pages.push_back(page); };
    pager.SetTotalPages(1);
    EXPECT_EQ(pager.rect->NormalizedPosition().x, 0);
    EXPECT_FALSE(IsShown(pager.PointsContainer));

    pager.SetTotalPages(3);
    EXPECT_THAT(pages, ElementsAre(0)) << "the first page is told only when it changes";
    // Each row: where the swipe starts and ends, and the page that it snaps to.
    const struct {
        float From, To;
        int Page;
    } swipes[] = {{0, 0.2f, 2}, {0, 0.0625f, 0}, {0.5f, 0.5625f, 1}, {0.5f, 0.1f, 0}};
    for (const auto& swipe : swipes) {
        pager.PageTo(0);
        // Setting the position by hand between the begin and the end of the drag gives every row
        // an exact distance, which simulated pointer steps would not.
        pager.rect->SetNormalizedPosition({swipe.From, 1});
        pager.OnBeginDrag({});
        pager.rect->SetNormalizedPosition({swipe.To, 1});
        pager.OnEndDrag({});
        EXPECT_EQ(pager.CurrentPageIndex(), swipe.Page) << swipe.From << " to " << swipe.To;
    }
    pager.PageTo(0);
    // Cleared after PageTo, so that what is left to compare comes from the real drag alone: one
    // report for page 2 and none for page 1 on the way.
    pages.clear();
    Driver::Drag({1080, 560}, {860, 560}, 20);
    Driver::Wait(0.3f);
    EXPECT_THAT(pages, ElementsAre(2));
    EXPECT_FLOAT_EQ(pager.rect->NormalizedPosition().x, 1);
}

// Having exactly the amount asked is enough, as with 5 against 5; 0 against 1 takes the lack
// colour and disables the button. SetMaxLevel changes the text and hides the costs but leaves the
// button as the values last put it, here enabled.
TEST_F(ControlsTest, TheUpgradeBoxMarksWhatIsLackingAndKeepsItsButtonAsItWasAtTheTop) {
    auto& box = game.Show(Build(LvUpModelLayout)).Get<LvUpModel>();
    box.SetBtnTxt("Confirm");
    box.SetCurValues({5, 0, 0});
    box.SetSellValues({5, 1, 0});
    EXPECT_EQ(box.UpGradeTxt->GetText(), "Upgrade");
    EXPECT_EQ(box.CostTexts[0]->Color, box.NormalColor);
    EXPECT_EQ(box.CostTexts[1]->Color, box.LackColor);
    EXPECT_FALSE(box.UpGradeBtn->IsInteractable());

    box.SetCurValues({5, 1, 0});
    box.SetMaxLevel(true);
    EXPECT_EQ(box.UpGradeTxt->GetText(), "Max level");
    EXPECT_FALSE(IsShown(box.ConsumeObj));
    EXPECT_TRUE(box.UpGradeBtn->IsInteractable());
}

// The 17 comes from the run in play, not from the new PlayerInfo handed to the frame. Later
// changes to the profile are picked up through ResChange, which is why each one is followed by
// that event.
TEST_F(ControlsTest, TheFrameFollowsTheProfileInPlayAndTheLanguage) {
    game.StartRun().AbyssCoin = 17;
    auto& frame = game.Show(Build(GeneralFrameLayout)).Get<GeneralFrame>();
    frame.SetPlayerInfo(std::make_shared<PlayerInfo>());
    EXPECT_EQ(frame.AbyssCoin->GetText(), "17");

    frame.Mode = GeneralFrame::CurrencyMode::Raise;
    game.Me().Cipee = 321;
    EventManager::Instance().TriggerEvent(EventTypeDefine::ResChange);
    EXPECT_EQ(frame.Cipee->GetText(), "321");
    EXPECT_FALSE(IsShown(frame.AbyssCoinObj));
    // In this mode the event hides the currencies and leaves their text alone, so Cipee still
    // reads 321 while the profile holds 5.
    frame.Mode = GeneralFrame::CurrencyMode::Hide;
    game.Me().Cipee = 5;
    EventManager::Instance().TriggerEvent(EventTypeDefine::ResChange);
    EXPECT_FALSE(IsShown(frame.CurrencyInfo));
    EXPECT_EQ(frame.Cipee->GetText(), "321");

    frame.SetButtons(true, true, "Continue");
    // Asks for no confirm button, so "Next" is dropped. The Chinese text checked below is the
    // translation of "Continue", from the first call.
    frame.SetButtons(true, false, "Next");
    frame.ResetTitle("Tavern");
    Driver::Step();
    const SpriteRef english = frame.Title->GetSprite();
    System::Instance().SetCurrentLanguage(std::string(ClientConfig::Chinese));
    Driver::Step();
    EXPECT_EQ(frame.ConfirmBtnText->GetText(), "继续");
    EXPECT_TRUE(english && frame.Title->GetSprite() && english != frame.Title->GetSprite());
}

// The description stays folded until its button is clicked, and an empty scene name hides it even
// when it was open. The task book's button both opens and closes its view.
TEST_F(ControlsTest, TheFrameExplainsItsBuildingTogglesTheTaskBookAndKeepsAHiddenTitleHidden) {
    game.NewProfile();
    auto& frame = game.Show(Build(GeneralFrameLayout)).Get<GeneralFrame>();
    const SceneInfo& inn = *ConfigManager::Instance().GetSceneInfo("Inn");
    frame.SetSceneInfo("Inn");
    EXPECT_TRUE(IsShown(frame.SceneInfoObj));
    EXPECT_FALSE(IsShown(frame.ScnenInfoContentObj));
    Driver::Click(*frame.SceneInfoBtn);
    EXPECT_TRUE(IsShown(frame.ScnenInfoContentObj));
    EXPECT_EQ(frame.SceneName->GetText(), inn.TitleEN);
    EXPECT_EQ(frame.SceneInfoTxt->GetText(), inn.DetailDescEN);
    frame.SetSceneInfo("");
    EXPECT_FALSE(IsShown(frame.SceneInfoObj) || IsShown(frame.ScnenInfoContentObj));

    Driver::Click(*frame.TaskBookBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::TaskScene));
    Driver::Click(*frame.TaskBookBtn);
    EXPECT_FALSE(game.IsOpen(UIViewName::TaskScene));

    // Without a title the picture is hidden. The later call still loads a sprite for "Tavern" but
    // does not bring the picture back.
    frame.ResetTitle(std::nullopt);
    frame.ResetTitle("Tavern");
    Driver::Step();
    EXPECT_TRUE(frame.Title->GetSprite());
    EXPECT_FALSE(IsShown(*frame.Title));
}

TEST_F(ControlsTest, TheTaskBookLightsUpForARewardButNeverInAHardCoreProfile) {
    game.NewProfile();
    auto& frame = game.Show(Build(GeneralFrameLayout)).Get<GeneralFrame>();
    EXPECT_FALSE(IsShown(frame.LightAniObj));
    AnnounceReward(1);
    EXPECT_TRUE(IsShown(frame.LightAniObj));
    AnnounceReward(0);
    EXPECT_FALSE(IsShown(frame.LightAniObj));

    game.NewProfile(true, 1);
    // Hiding and showing the frame makes it take up the new profile, which replaced the one it was
    // first shown with.
    UIExt::Hide(frame);
    UIExt::Show(frame);
    AnnounceReward(1);
    // Reads the light's own flag, because IsShown would also be false if just a parent were
    // hidden.
    EXPECT_FALSE(IsShown(frame.TaskBookBtn) || frame.LightAniObj->IsActive());
}

// The click is reported although SetLock(true) came first, and in this profile, with the final
// trial complete, the lock itself is not shown.
TEST_F(ControlsTest, ABuildingsLabelReportsItsClickAndKnowsTheProfile) {
    game.NewProfile(true).CompleteFinalTrial = true;
    auto& title = game.Show(Build(SceneTitleLayout)).Get<SceneTitle>();
    // Starts without a value, so a click that is not reported cannot pass for one on some
    // building.
    std::optional<SceneNameEnum> entered;
    title.sceneName = SceneNameEnum::Sakia;
    title.Action_OnClick = [&](SceneNameEnum building) { entered = building; };
    title.SetLock(true);
    Driver::Click(title);
    EXPECT_EQ(entered, SceneNameEnum::Sakia);
    EXPECT_EQ(title.SceneNameTxt->GetText(), "Sakia's Sculpture");
    EXPECT_TRUE(IsShown(title.BlackBgObj));
    EXPECT_FALSE(IsShown(title.LockObj));
}

} // namespace
} // namespace Quorin
