/*
 * Turns pointer moves, presses and wheel turns into calls on the handlers of canvas nodes.
 * `MoveTo` finds the node under the pointer and stores it as the target, on which a later `Press`
 * or `Wheel` relies, so the position must be brought up to date first. Each button has its own
 * gesture from press to release, and only the left one's can become a drag. Nodes are held weakly,
 * since a handler may destroy them.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/input/Deliver.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

/// In reference pixels: how far a finger may slip and still click.
constexpr float DragThreshold = 12;

} // namespace

void PointerRouter::MoveTo(Vector2 newPosition) {
    position = newPosition;
    const Graphic* graphic = scene.GraphicAt(position);
    Hover(graphic ? &graphic->GetNode() : nullptr);
    Drag();
}

void PointerRouter::Leave() {
    Hover(nullptr);
}

void PointerRouter::Press(PointerButton button) {
    // Replaces the whole gesture, so nothing of an earlier drag by this button survives.
    Gesture& gesture = GestureOf(button) = {position, position, NearestWith<IPressHandler>(target)};
    if (button == PointerButton::Left) gesture.Draggable = NearestWith<IDragHandler>(target);
    Deliver(gesture.Pressed, &IPressHandler::OnPointerDown, Describe(button));
}

void PointerRouter::Release(PointerButton button) {
    // Described before the gesture is cleared, or the event would lose its press position and
    // dragged node. Clearing comes before the handlers, so they find the gesture already over.
    const PointerEvent event = Describe(button);
    const Gesture gesture = std::exchange(GestureOf(button), {});
    const bool stillOnPressed = NearestWith<IPressHandler>(event.Target) == gesture.Pressed;

    Deliver(gesture.Pressed, &IPressHandler::OnPointerUp, event);
    if (gesture.Dragging) {
        // If the dragged node has been destroyed meanwhile, there is nothing to drop.
        if (gesture.Draggable) Deliver(NearestWith<IDropHandler>(event.Target), &IDropHandler::OnDrop, event);
        Deliver(gesture.Draggable, &IDragHandler::OnEndDrag, event);
    } else if (stillOnPressed) {
        Deliver(gesture.Pressed, &IPressHandler::OnPointerClick, event);
    }
}

void PointerRouter::Wheel(Vector2 notches) {
    PointerEvent event = Describe();
    event.Delta = notches;
    Deliver(NearestWith<IWheelHandler>(target), &IWheelHandler::OnWheel, event);
}

PointerEvent PointerRouter::Describe(PointerButton button) {
    const Gesture& gesture = GestureOf(button);
    return {position, gesture.PressPosition, {}, button, target, gesture.Dragging ? gesture.Draggable.Get() : nullptr};
}

void PointerRouter::Hover(Node* node) {
    // Target and hover chain are both replaced before any handler runs. Ancestors common to the
    // old and new chain hear nothing: moving between two children of a panel leaves the panel
    // entered.
    target = node;
    std::vector<Weak<Node>> now;
    for (; node; node = node->Parent()) now.emplace_back(node);
    const std::vector<Weak<Node>> before = std::exchange(hovered, now);

    const auto holds = [](const std::vector<Weak<Node>>& nodes, const Node* sought) {
        return std::ranges::find(nodes, sought, &Weak<Node>::Get) != nodes.end();
    };
    for (const Weak<Node>& left : before)
        if (!holds(now, left)) Deliver(left, &IHoverHandler::OnPointerExit, Describe());
    for (const Weak<Node>& entered : now)
        if (!holds(before, entered)) Deliver(entered, &IHoverHandler::OnPointerEnter, Describe());
}

void PointerRouter::Drag() {
    Gesture& gesture = GestureOf(PointerButton::Left);
    if (!gesture.Draggable || position == gesture.DragPosition) return;

    if (!gesture.Dragging) {
        // Scales the threshold with the screen height: at 1.5 times the reference height it is 18
        // pixels.
        const float threshold = DragThreshold * scene.ScreenSize().y / ReferenceSize.y;
        if ((position - gesture.PressPosition).Length() < threshold) return;
        gesture.Dragging = true;
        // A button inside a scrolling list loses its press once the list starts to drag, and so
        // gets no click. A node that handles both keeps its press until the release.
        if (gesture.Pressed.Get() != gesture.Draggable.Get())
            Deliver(std::exchange(gesture.Pressed, {}), &IPressHandler::OnPointerUp, Describe());
        Deliver(gesture.Draggable, &IDragHandler::OnBeginDrag, Describe());
    }
    PointerEvent event = Describe();
    // `DragPosition` starts at the press, so the first delta includes the slip before the drag
    // began: pressed at x 100 and first dragged at 120, it is 20, and a move to 123 then gives 3.
    event.Delta = position - std::exchange(gesture.DragPosition, position);
    Deliver(gesture.Draggable, &IDragHandler::OnDrag, event);
}

} // namespace Quorin
