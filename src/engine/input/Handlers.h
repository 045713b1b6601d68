#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"

namespace Quorin {

class Node;

/// Positions are in screen pixels.
struct PointerEvent {
    Vector2 Position;
    Vector2 PressPosition;
    /// Since the last drag event; of a wheel, its notches.
    Vector2 Delta;
    PointerButton Button = PointerButton::Left;
    /// The node whose graphic is under the pointer, if any.
    Node* Target = nullptr;
    Node* Dragged = nullptr;
};

// A behaviour on a canvas takes pointer events by deriving from these. An event goes to the nearest node, from the one
// under the pointer upwards, that has an enabled handler for it, and there to every such handler.

/// Unlike the others, told on the node under the pointer and on all its ancestors.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then, or as soon as another node takes the press for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer is still on the node and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Only the left button drags.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Told before the dragged node's `OnEndDrag`. What follows the pointer must not catch it, or it takes the drop.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent&) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// For a behaviour beside a `Collider`. Only the foremost collider is told, and it is told also when a canvas covers
/// it: ask `Input::IsPointerOverUi`.
class IColliderHandler {
public:
    virtual ~IColliderHandler() = default;
    virtual void OnColliderPress() {}
    /// Every frame until the release, wherever the pointer is.
    virtual void OnColliderHold() {}
    virtual void OnColliderRelease() {}
    /// Every frame.
    virtual void OnColliderHover() {}
};

/// For a behaviour that is given the keyboard with `Input::Focus`.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnKey(const KeyChanged& key) = 0;
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnTextComposed(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace Quorin
