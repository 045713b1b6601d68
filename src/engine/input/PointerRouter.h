#pragma once

#include <array>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Lifetime.h"

namespace Quorin {

class Scene;

/// Turns what the pointer does into events on the nodes of canvases.
class PointerRouter {
public:
    explicit PointerRouter(Scene& scene) : scene(scene) {}

    /// Also when the pointer rests, since what lies under it may have changed.
    void MoveTo(Vector2 position);
    void Leave();
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Wheel(Vector2 notches);

private:
    struct Gesture {
        Vector2 PressPosition;
        Vector2 DragPosition;
        Weak<Node> Pressed;
        Weak<Node> Draggable;
        bool Dragging = false;
    };

    Gesture& GestureOf(PointerButton button) { return gestures[static_cast<std::size_t>(button)]; }
    PointerEvent Describe(PointerButton button = PointerButton::Left);
    void Hover(Node* node);
    void Drag();

    Scene& scene;
    Vector2 position;
    Weak<Node> target;
    /// The target and its ancestors.
    std::vector<Weak<Node>> hovered;
    std::array<Gesture, 3> gestures;
};

} // namespace Quorin
