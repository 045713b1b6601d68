/*
 * Checks the manager that opens, closes and releases views, together with helpers that work on
 * scene nodes. A view is made from the template of its path when first opened; closing hides it,
 * and opening the path again shows the same object until it is released. A transition closes a
 * curtain, runs its action behind it, releases hidden views and opens again. These steps take
 * time, so the tests advance the clock in measured waits between checks.
 */
#include "client/shell/app/GameDriver.h"
#include "client/shell/input/CountedEvent.h"
#include "client/shell/views/MainCamera.h"
#include "client/shell/views/Transit.h"
#include "client/shell/views/UIManager.h"
#include "client/shell/views/ViewTemplates.h"
#include "client/theme/Buttons.h"
#include "client/widgets/UIFloatingWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Routines.h"
#include "engine/window/Window.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class Page final : public UIContent {
public:
    // Lives as long as the object: a value back at 0 shows that the view was released and built
    // anew.
    int Scribble = 0;
};

Node& PageLayout(Page&) {
    return Ui::Screen();
}

class ViewsTest : public ClientTest {
protected:
    ViewsTest() {
        for (const char* path : {"A", "B", "C"}) Views().Templates().Add(path, PageLayout);
    }
};

TEST_F(ViewsTest, APathHasOneViewWhichComesToTheTopOfItsFirstCanvas) {
    EXPECT_FALSE(Views().GetView<Page>("A"));
    Page& a = game.Open<Page>("A");
    const Page& b = game.Open<Page>("B", CanvasType::Net);
    Views().CloseUIView(a);
    EXPECT_FALSE(game.IsOpen("A"));

    // The canvas of the second call is ignored: the view stays where it was first opened and moves
    // behind its siblings in the child order, which puts it on top.
    EXPECT_EQ(&game.Open<Page>("A", CanvasType::TipCanvas), &a);
    EXPECT_TRUE(game.IsOpen("A"));
    // The default canvas also carries B, which was opened for Net.
    EXPECT_THAT(Views().DefaultCanvas->Children(), ElementsAre(&b.GetNode(), &a.GetNode()));
}

TEST_F(ViewsTest, ClosesByCanvas) {
    game.Open<Page>("A");
    game.Open<Page>("B", CanvasType::Guide);
    // A lies on the default canvas and survives this, so closing goes by the type given, not by
    // the node that both types share.
    Views().CloseAllUI(CanvasType::Net);
    Views().CloseAllUI(CanvasType::Guide);
    EXPECT_TRUE(game.IsOpen("A"));
    EXPECT_FALSE(game.IsOpen("B"));
    Views().CloseAllUI();
    EXPECT_FALSE(game.IsOpen("A"));
}

TEST_F(ViewsTest, AViewThatCannotBeHadIsEmpty) {
    EXPECT_FALSE(Views().OpenView<Page>("Nowhere"));
    // The path is known, but its template builds a Page. The failed attempt leaves no view behind,
    // as GetView shows.
    EXPECT_FALSE(Views().OpenView<Transit>("A"));
    EXPECT_THAT(TakeErrors(), ElementsAre("找不到对应界面prefab:Nowhere", "A无对应脚本Transit"));
    EXPECT_FALSE(Views().GetView<Page>("A"));

    // Destroying the node directly leaves the manager's entry for A in place, and the next release
    // fails on it by name.
    game.Open<Page>("A").GetNode().Destroy();
    EXPECT_EQ(FailureOf([] { Views().ReleaseUnActiveUIView(); }), "null uiview in ReleaseUnActiveUIView. id = A");
}

TEST_F(ViewsTest, ATransitionActsBehindTheCurtainAndThenReleasesWhatIsHidden) {
    game.Open<Page>("A").Scribble = 1;
    game.Open<Page>("B").Scribble = 2;
    bool after = false;
    // The last callback must find the curtain already closed as a view, not merely transparent.
    UIExt::ShowTransit([] { Views().CloseUIView("A"); }, [&] { after = !game.IsOpen(UIViewName::Transit); });

    // After 0.62 seconds the action has not run. By 0.72 A is closed and released, at 1.34 the
    // curtain is still up, and by 1.48 it is gone.
    Driver::Wait(0.62f);
    EXPECT_TRUE(game.IsOpen("A"));
    Driver::Wait(0.1f);
    EXPECT_FALSE(Views().GetView<Page>("A"));
    Driver::Wait(0.62f);
    EXPECT_FALSE(after);
    Driver::Wait(0.14f);
    EXPECT_TRUE(after);
    // A was hidden and thus released, so this is a new object. B stayed open and kept its number.
    EXPECT_EQ(game.Open<Page>("A").Scribble, 0);
    EXPECT_EQ(game.Open<Page>("B").Scribble, 2);
}

TEST_F(ViewsTest, TheCurtainOpensAgainAfterAFailureBehindIt) {
    UIExt::ShowTransit([] { throw std::runtime_error("torn"); });
    // The exception is logged, and the curtain does not stay down.
    Driver::Wait(1.5f);
    EXPECT_FALSE(game.IsOpen(UIViewName::Transit));
    EXPECT_THAT(TakeErrors(), ElementsAre("torn"));
}

TEST_F(ViewsTest, ARoutineCanWaitForATransition) {
    // An empty action is accepted. The handle reads true while the routine runs, which ends
    // between 1.3 and 1.5 seconds.
    const auto running = game.Open<Page>("A").StartRoutine(UIExt::ShowTransitEnumerator({}));
    Driver::Wait(1.3f);
    EXPECT_TRUE(running);
    Driver::Wait(0.2f);
    EXPECT_FALSE(running);
}

TEST_F(ViewsTest, CameraAndCanvasesKeepTheWholeReferenceScreenInView) {
    struct Case {
        Vector2 Screen;
        float HalfHeight, CanvasScale;
    };
    // The third lies between 16:9 and 2:1, where the canvas's own rule says otherwise.
    for (const Case& c : {Case{{960, 720}, 7.2f, 0.5f}, Case{{2160, 1080}, 5.4f, 1}, Case{{2048, 1080}, 5.4f, 1}}) {
        Window::Instance().SetMode(WindowMode::Windowed, c.Screen);
        Driver::Step();
        EXPECT_NEAR(Scene::Instance().GetCamera().HalfHeight, c.HalfHeight, 0.001f);
        EXPECT_FLOAT_EQ(UIManager::Instance().UICanvas->ScaleFactor(), c.CanvasScale);
        EXPECT_FLOAT_EQ(UIManager::Instance().TipCanvas->ScaleFactor(), c.CanvasScale);
    }
}

TEST_F(ViewsTest, AShakeEndsWhereItBegan) {
    const Node& camera = MainCamera::Instance().GetNode();
    MainCamera::Instance().ShakeCamera(true);
    // Two frames are enough to move the camera off its place, so the return checked below is a
    // real one.
    Driver::Step(2);
    EXPECT_NE(camera.Position(), Vector2());
    Driver::Wait(0.6f);
    EXPECT_EQ(camera.Position(), Vector2());
}

TEST_F(ViewsTest, SyncingReplacesTheProfileEvenIfTheViewIsGone) {
    game.VeteranProfile().Medal = 1;
    Page& page = game.Open<Page>("A");
    int heard = 0;
    page.SyncPlayer([&] { ++heard; });
    Driver::Step();
    // The local 1 has given way to the stored 240.
    EXPECT_EQ(page.Me().Medal, 240);

    page.Me().ID = "savedata2";
    page.SyncPlayer([&] { ++heard; });
    // The view dies before the answer comes. The profile is replaced all the same, here by none,
    // but the callback stays silent.
    page.GetNode().Destroy();
    Driver::Step();
    EXPECT_EQ(UIExt::Me(), nullptr);
    EXPECT_EQ(heard, 1);
}

TEST_F(ViewsTest, ChildrenDestroyedLaterCountUntilTheFrameEnds) {
    Node& list = game.Show(Ui::Row(Ui::Box(), Ui::Box().Named("Keep"), Ui::Box()));
    // The predicate names the children to keep.
    UIExt::DestroyAllChildren(list, false, [](const Node& child) { return child.Name == "Keep"; });
    EXPECT_EQ(list.ChildCount(), 3);
    Driver::Step();
    EXPECT_EQ(list.ChildCount(), 1);

    Text* text = nullptr;
    EXPECT_NO_THROW(UIExt::Get(list, text, "Keep"));
    EXPECT_ANY_THROW(UIExt::Get(list, text, "Gone"));
}

TEST_F(ViewsTest, ChildHelpersCountAsTheyStartAndOnlyTheRecogniserCountsListeners) {
    Node& list = game.Show(Ui::Row(Ui::Box(), Ui::Box()));
    UIExt::DestroyAllChildren(list, true, [](const Node&) { return true; });
    EXPECT_EQ(list.ChildCount(), 2);
    int visited = 0;
    // Each visit adds a child, so a loop that looked at the growing list would never end.
    UIExt::ForeachChild(list, [&](Node&) { ++visited, list.AddChild(); });
    EXPECT_EQ(visited, 2);
    UIExt::DestroyAllChildren(list, true);
    EXPECT_EQ(list.ChildCount(), 0);

    Button& button = game.Show(Ui::PrimaryButton("Confirm")).Get<Button>();
    button.Clicked.Add(this, [] {});
    PositionEvent position;
    position.AddListener(this, [](float, float) {});
    // The button has a listener too, yet a plain event yields -1, as a null pointer does.
    EXPECT_EQ(UIExt::GetListenerNumber(&button.Clicked), -1);
    EXPECT_EQ(UIExt::GetListenerNumber(&position), 1);
    EXPECT_EQ(UIExt::GetListenerNumber(static_cast<const PositionEvent*>(nullptr)), -1);

    Driver::Hover(button);
    EXPECT_TRUE(UIExt::CheckGuiRaycastObjects(nullptr));
    // The pointer still rests on the button, so the missing event system alone explains the false.
    // It is put back afterwards because the driver is shared.
    Input* const events = std::exchange(GameDriver::Instance().EventSystem, nullptr);
    EXPECT_FALSE(UIExt::CheckGuiRaycastObjects(&button)) << "without an event system";
    GameDriver::Instance().EventSystem = events;
}

TEST_F(ViewsTest, HidingTheFloatingTipFirstLoadsItClosedOnTheDefaultCanvas) {
    // Nothing has opened the window before, so hiding it is what creates it.
    UIExt::HideFloatingTip();
    const auto window = UIViewManager::Ins().GetView<UIFloatingWindow>(UIViewName::UIFloatingWindow);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->GetNode().IsActive());
    const Node* above = &window->GetNode();
    while (above && above != UIViewManager::Ins().DefaultCanvas) above = above->Parent();
    EXPECT_TRUE(above) << "under the default canvas";
}

TEST(ToHexStringTest, AlwaysWritesEightDigits) {
    EXPECT_EQ(UIExt::ToHexString({0, 0, 1, 1}), "#0000FFFF");
    // Fractions are cut off, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.999 * 255 = 254.7
    // gives FE.
    EXPECT_EQ(UIExt::ToHexString({0.5f, 1, 0.999f, 0}), "#7FFFFE00");
}

} // namespace
} // namespace Quorin
