/*
 * Drives a scene without a window frame by frame and checks callback order, tree changes,
 * coordinate conversion and destruction in the middle of a callback. Witness behaviours write each
 * callback they receive into a shared string, which Told hands over and empties, so that each
 * expectation covers just what happened since the last one. The last test stands apart and checks
 * how a size is parsed from text.
 */
#include "engine/animation/Tweens.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Routines.h"
#include "engine/ui/Builders.h"
#include "engine/window/Window.h"
#include "framework/Clock.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin {
namespace {

using namespace Driver;

class Witness : public Behaviour {
public:
    explicit Witness(std::string& story) : story(story) {}
    // Runs inside OnUpdate after "update" is told, so the story keeps that entry even when this
    // throws.
    std::function<void()> WhenUpdated;

protected:
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFixedUpdate(float) override { Tell("fixed"); }
    void OnUpdate(float) override {
        Tell("update");
        if (WhenUpdated) WhenUpdated();
    }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
    void OnQuit() override { Tell("quit"); }

private:
    void Tell(const std::string& what) { story += GetNode().Name + "." + what + " "; }
    std::string& story;
};

struct Story {
    std::string story;
    std::string Told() { return std::exchange(story, {}); }
};
// Story comes first among the bases so that it is destroyed last: a Witness that dies while
// HeadlessTest is torn down still has a string to write to.
class SceneTest : public Story, public HeadlessTest {};

TEST_F(SceneTest, CallbacksFollowActivity) {
    Node& a = scene.NewNode("a");
    Node& b = a.AddChild("b");
    a.Add<Witness>(story);
    Witness& inner = b.Add<Witness>(story);
    EXPECT_EQ(Told(), "");

    // Until now the nodes hung outside the tree and got no callbacks. Joining it creates and
    // enables the child before its parent.
    a.SetParent(scene.Root());
    EXPECT_EQ(Told(), "b.create b.enable a.create a.enable ");
    scene.RunFrame(0.01f);
    EXPECT_EQ(Told(), "b.start a.start b.update a.update ");

    inner.SetEnabled(false);
    // The first frame of 0.01 seconds was too short for a fixed update; this one brings two, both
    // ahead of the single update.
    scene.RunFrame(0.035f);
    EXPECT_EQ(Told(), "b.disable a.fixed a.fixed a.update ");

    a.SetActive(false);
    // Enabled under an inactive parent, b is told nothing until the parent is active again.
    // Neither node gets a second create or start then.
    inner.SetEnabled(true);
    Step();
    a.SetActive(true);
    EXPECT_EQ(Told(), "a.disable b.enable a.enable ");

    const Weak<Witness> handle = &inner;
    // Disabling goes from child to parent, destroying from parent to child.
    a.Destroy();
    EXPECT_EQ(Told(), "b.disable a.disable a.destroy b.destroy ");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->GetNode(), std::logic_error);
}

TEST_F(SceneTest, TheWindowPausesAndQuitsTheLoop) {
    // Both window events arrive during the first update, yet pause and quit are told only after
    // it. The missing second update shows that the loop ended there.
    scene.Root().AddChild("a").Add<Witness>(story).WhenUpdated = [] {
        Window::Instance().FocusChanged(false);
        Window::Instance().CloseRequested();
    };
    application.Run(ManualClock());
    EXPECT_EQ(Told(), "a.create a.enable a.start a.update a.pause a.quit ");
}

TEST_F(SceneTest, AFailingCallbackCostsOnlyItself) {
    scene.Root().AddChild("a").Add<Witness>(story).WhenUpdated = [] { throw std::runtime_error("broken"); };
    scene.Root().AddChild("b").Add<Witness>(story);
    Step();
    EXPECT_THAT(Told(), testing::EndsWith("a.update b.update "));
    EXPECT_THAT(std::exchange(log.Errors, {}), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(SceneTest, TheTreeCanBeSearchedAndRearranged) {
    Node& view = canvas.AddChild("Hall/View");
    Node& first = view.AddChild("first");
    Node& second = view.AddChild("second");
    second.SetActive(false);
    EXPECT_EQ(scene.Root().Find("Canvas/Hall/View/second"), &second);
    // A name has to match whole; a prefix finds nothing. An inactive node, like "second" above, is
    // found all the same.
    EXPECT_EQ(view.Find("firs"), nullptr);

    first.BringToFront();
    EXPECT_THAT(view.Children(), testing::ElementsAre(&second, &first));
    // Hanging a node below its own child would make a loop, so it is refused.
    EXPECT_THROW(view.SetParent(first), std::logic_error);

    // A node that is still without a parent when the frame has run is destroyed, so a new one has
    // to be attached before that.
    const Weak<Node> neverParented = &scene.NewNode();
    first.DestroyAtFrameEnd();
    EXPECT_EQ(view.ChildCount(), 2);
    Step();
    EXPECT_EQ(view.ChildCount(), 1);
    EXPECT_FALSE(neverParented);
}

TEST_F(SceneTest, PositionsConvertBetweenNodesWorldAndScreen) {
    Node& map = scene.Root().AddChild();
    map.SetPosition({1, 2});
    map.SetScale({-2, 2});
    map.SetRotation(90);
    Node& unit = map.AddChild();
    // Scale comes first, then rotation, then position: (1, 0) becomes (-2, 0), turns to (0, -2)
    // and moves by (1, 2) to the world's (1, 0).
    unit.SetPosition({1, 0});
    scene.GetCamera().GetNode().SetPosition({0, 1});

    const auto distance = [](Vector2 a, Vector2 b) { return (a - b).Length(); };
    EXPECT_LT(distance(unit.WorldPosition(), {1, 0}), 1e-4f);
    // Seen from the camera at (0, 1) the unit is at (1, -1). With 100 pixels a unit around the
    // centre (960, 540), that is (1060, 440).
    EXPECT_LT(distance(unit.ScreenRect().Center(), {1060, 440}), 0.01f);
    // The way back: the screen point is the world's (1, 6), which is (0, 4) from the map, (4, 0)
    // unrotated and (-2, 0) unscaled.
    unit.SetWorldPosition(scene.GetCamera().ScreenToWorld({1060, 1040}));
    EXPECT_LT(distance(unit.Position(), {-2, 0}), 1e-4f);
}

Routine DestroyOwnNode(Behaviour& owner, int& steps) {
    co_yield NextFrame;
    owner.GetNode().Destroy();
    // The routine runs on to its next co_yield after destroying its node, and the owner can still
    // be asked. This adds 1; the step after the yield must never come.
    steps += owner.IsDestroyed();
    co_yield NextFrame;
    ++steps;
}

Routine Nesting(Routine inner, int& steps) {
    co_yield std::move(inner);
    ++steps;
}

TEST_F(SceneTest, ANodeMayBeDestroyedInsideItsOwnCallbacks) {
    const auto make = [this] { return Ui::Box().Size(100).With<Behaviour>().Into(canvas); };
    const Ui::Element clicked = make();
    clicked.OnClick([clicked] { clicked->Destroy(); }).OnClick([clicked] { clicked->Name = "still readable"; });
    Click(clicked.GetNode());

    const Ui::Element tweened = make();
    Tweens::Value(tweened.GetNode(), 0, 1, 1, [tweened](float) { tweened->Destroy(); });
    const Ui::Element completed = make();
    Tweens::Fade(completed.GetNode(), 0, 0).OnComplete([completed] { completed->Destroy(); });
    const Ui::Element delayed = make();
    delayed.Get<Behaviour>().Invoke(0, [delayed] { delayed->Destroy(); });
    // Both calls are due at the same time, but the first destroys the owner, which has to drop the
    // second.
    delayed.Get<Behaviour>().Invoke(0, [] { ADD_FAILURE() << "called after its owner's end"; });
    int steps = 0;
    Behaviour& runner = make().Get<Behaviour>();
    runner.StartRoutine(DestroyOwnNode(runner, steps));
    Behaviour& nester = make().Get<Behaviour>();
    nester.StartRoutine(Nesting(DestroyOwnNode(nester, steps), steps));

    Step(3);
    EXPECT_EQ(canvas.ChildCount(), 0);
    // One step from each DestroyOwnNode. A third would mean that a routine, or the one waiting for
    // it in Nesting, was resumed after its node's end.
    EXPECT_EQ(steps, 2);
}

TEST(ApplicationSize, IsTwoPositiveNumbers) {
    EXPECT_EQ(Application::ParseSize("1280x720"), (Vector2{1280, 720}));
    // "0x720" is a width of zero, not a hexadecimal number; the last width is too large for a
    // 32-bit integer.
    for (const char* text : {"", "1280", "x720", "0x720", "-5x720", "1280x720p", "99999999999x1"})
        EXPECT_EQ(Application::ParseSize(text), std::nullopt) << text;
}

} // namespace
} // namespace Quorin
