/*
 * Feeds pointer and key events to the input and checks who hears of them, in which order. Events
 * are pushed onto a queue and take effect at the next Step, so several can fall into one frame.
 * Listeners on the nodes append what they hear to one shared string, which the tests compare
 * whole, so a missing, extra or swapped event fails alike. Other tests destroy the listening view
 * in the middle of an event, or ask directly what lies at a point.
 */
#include "engine/input/Input.h"

#include "engine/input/Collider.h"
#include "engine/ui/Builders.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin::Ui {
namespace {

using namespace Driver;

class Listener : public Behaviour,
                 public IHoverHandler,
                 public IPressHandler,
                 public IDragHandler,
                 public IDropHandler,
                 public IColliderHandler {
public:
    // Keeps a reference to the string, which therefore has to outlive the node.
    explicit Listener(std::string& story) : story(story) {}

    void OnPointerEnter(const PointerEvent&) override { Tell("enter"); }
    void OnPointerExit(const PointerEvent&) override { Tell("exit"); }
    void OnPointerDown(const PointerEvent&) override { Tell("down"); }
    void OnPointerUp(const PointerEvent&) override { Tell("up"); }
    void OnPointerClick(const PointerEvent&) override { Tell("click"); }
    void OnBeginDrag(const PointerEvent&) override { Tell("begin"); }
    void OnDrag(const PointerEvent&) override { Tell("drag"); }
    void OnEndDrag(const PointerEvent&) override { Tell("end"); }
    void OnDrop(const PointerEvent& event) override { Tell("drop:" + event.Dragged->Name); }
    void OnColliderPress() override { Tell("press"); }
    void OnColliderHold() override { Tell("hold"); }
    void OnColliderRelease() override { Tell("release"); }
    void OnColliderHover() override { Tell("hover"); }

private:
    void Tell(const std::string& what) { story += GetNode().Name + "." + what + " "; }
    std::string& story;
};

/// Destroys a whole view from inside one kind of pointer event, named as `Listener` names them.
class Quitter : public Behaviour, public IHoverHandler, public IPressHandler, public IDragHandler, public IDropHandler {
public:
    Quitter(Node& view, std::string_view when) : view(view), when(when) {}

    void OnPointerEnter(const PointerEvent&) override { Maybe("enter"); }
    void OnPointerExit(const PointerEvent&) override { Maybe("exit"); }
    void OnPointerDown(const PointerEvent&) override { Maybe("down"); }
    void OnPointerUp(const PointerEvent&) override { Maybe("up"); }
    void OnPointerClick(const PointerEvent&) override { Maybe("click"); }
    void OnBeginDrag(const PointerEvent&) override { Maybe("begin"); }
    void OnDrag(const PointerEvent&) override { Maybe("drag"); }
    void OnEndDrag(const PointerEvent&) override { Maybe("end"); }
    void OnDrop(const PointerEvent&) override { Maybe("drop"); }

private:
    // The view holds the node this behaviour sits on, so nothing here is touched after Destroy.
    void Maybe(std::string_view event) {
        if (event == when) view.Destroy();
    }
    Node& view;
    std::string_view when;
};

class InputTest : public HeadlessTest {
protected:
    // Empties the story as it hands it over, so each check sees only what came since the last one.
    std::string Told() { return std::exchange(story, {}); }
    Element Listening(std::string name, Element element) { return element.Named(name).With<Listener>(story); }

    std::string story;
    Input& input = Input::Instance();
};

TEST_F(InputTest, EventsClimbToTheNearestHandlerInOrder) {
    const Element a = Listening("a", Stack(Solid({}).Size(100)));
    const Element b = Listening("b", Solid({}).Size(100));
    Listening("row", Row(a, b)).Into(canvas);

    // A tap that begins, slips a little and ends within one frame.
    const Vector2 middle = Spot(a.GetNode()).Point;
    // Press and release are both queued before the Step. They must not cancel out: the frame
    // reports both, and a slip of 5 still makes a click.
    input.Push(PointerButtonChanged{middle, true});
    input.Push(PointerButtonChanged{middle + Vector2{5, 0}, false});
    Step();
    // Entering is told to a and to the row around it, but the press goes to the nearest handler
    // alone.
    EXPECT_EQ(Told(), "a.enter row.enter a.down a.up a.click ");
    EXPECT_TRUE(input.WasPressed(PointerButton::Left) && input.WasReleased(PointerButton::Left));

    Drag(a.GetNode(), b.GetNode(), 1);
    // The row hears nothing, as the pointer stays within it. The drop reaches b before the drag
    // ends for a, and a drag makes no click.
    EXPECT_EQ(Told(), "a.down a.exit b.enter a.begin a.drag a.up b.drop:a a.end ");

    b.PassThrough();
    Step();
    // The pointer has not moved: what lies under it is looked up again each frame, so b stops
    // being hit at once.
    EXPECT_EQ(Told(), "b.exit row.exit ");
    EXPECT_FALSE(input.IsPointerOverUi());
}

TEST_F(InputTest, AViewMayGoInAnyOfItsOwnPointerEvents) {
    for (const std::string_view when : {"enter", "exit", "down", "up", "click", "begin", "drag", "drop", "end"}) {
        const Weak<Node> view = &Screen().Into(canvas).GetNode();
        const Element a = Solid({}).Size(100).At(Anchor::BottomLeft).With<Quitter>(*view, when);
        const Element b = Solid({}).Size(100).At(Anchor::BottomLeft, {300, 0}).With<Quitter>(*view, when);
        Element(*view).Add(a, b);

        // Both places are taken before the first event, because the nodes may be gone by the time
        // of the drag.
        const Spot from = a.GetNode(), to = b.GetNode();
        // Click, drag and leaving together raise each of the nine events at least once, so
        // whichever one is named, the view must be gone afterwards.
        Click(from);
        Drag(from, to, 2);
        Hover({900, 900});
        EXPECT_FALSE(view) << when;
        if (view) view->Destroy();
        Step();
    }
}

TEST_F(InputTest, WhatIsDrawnLastIsHitFirst) {
    Node& upper = scene.Root().AddChild().Add<Canvas>(1).GetNode();
    // First among its siblings, the canvas would be drawn beneath the other; its order of 1 still
    // puts it on top.
    upper.SetSiblingIndex(0);
    const Element lifted = Solid({}).Size(100).Order(5).Into(canvas);
    const Element later = Solid({}).Size(200).Into(canvas);
    const Element above = Solid({}).Size(10).Into(upper);
    // Not on a canvas, so it is not found at any of the points below, whatever its order.
    Solid({}).Size(50).Order(999).Into(scene.Root());

    const auto hit = [this](float x) { return scene.GraphicAt({960 + x, 540}); };
    // Half sizes decide the points: 0 lies within all three, 30 is past the 5 of the upper one, 80
    // past the 50 of the lifted one, and 300 past the 100 of the last.
    EXPECT_EQ(hit(0), &above.Get<Image>());
    EXPECT_EQ(hit(30), &lifted.Get<Image>());
    EXPECT_EQ(hit(80), &later.Get<Image>());
    EXPECT_EQ(hit(300), nullptr);
}

TEST_F(InputTest, TheForemostColliderKeepsThePressUntilItsRelease) {
    Listening("front", Box().Size(1).Order(2)).With<Collider>().Into(scene.Root());
    Listening("back", Box().Size(4)).With<Collider>().Into(scene.Root());
    EXPECT_EQ(input.CollidersAt({960, 540}).size(), 2u);

    Press({960, 540});
    // Both colliders lie under the point, but the one of higher order takes everything and the
    // back one hears nothing.
    EXPECT_EQ(Told(), "front.press front.hold front.hover ");
    Release({1100, 540});
    // The pointer is now off the front collider, which still gets the hold and the release, while
    // hovering already goes to the back one.
    EXPECT_EQ(Told(), "front.hold front.release back.hover ");
    input.Push(PointerLeft{});
    Step();
    EXPECT_EQ(Told(), "");
}

TEST_F(InputTest, AKeyIsPressedForOneFrameHoweverItRepeats) {
    input.Push(KeyChanged{Key::Escape});
    Step();
    EXPECT_TRUE(input.WasPressed(Key::Escape) && input.WasAnythingPressed());
    input.Push(KeyChanged{.Key = Key::Escape, .Repeat = true});
    Step();
    EXPECT_FALSE(input.WasPressed(Key::Escape) || input.WasAnythingPressed());
    // The repeat does not count as a new press, but the key stays held, since no release was
    // pushed.
    EXPECT_TRUE(input.IsHeld(Key::Escape));
}

} // namespace
} // namespace Quorin::Ui
