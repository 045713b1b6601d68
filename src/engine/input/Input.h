#pragma once

#include <array>
#include <vector>

#include "engine/input/PointerRouter.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Behaviour;
class Collider;

/// The one pointer, from mouse or touch, and the keyboard. Events take effect in the next frame, in order, before the
/// updates; "was" means in this frame.
class Input : public SingleInstance<Input> {
public:
    explicit Input(Scene& scene);

    void Push(const InputEvent& event);

    /// In screen pixels. It keeps its last value when the pointer leaves.
    Vector2 PointerPosition() const { return position; }
    Vector2 PointerWorldPosition() const;
    bool IsPointerOverUi() const;
    /// Foremost first.
    std::vector<Collider*> CollidersAt(Vector2 screenPoint) const;

    bool IsHeld(PointerButton button) const { return Of(button).Held; }
    bool WasPressed(PointerButton button) const { return Of(button).Pressed; }
    bool WasReleased(PointerButton button) const { return Of(button).Released; }
    Vector2 Wheel() const { return wheel; }

    bool IsHeld(Key key) const { return Of(key).Held; }
    bool WasPressed(Key key) const { return Of(key).Pressed; }
    bool WasReleased(Key key) const { return Of(key).Released; }
    /// Any key or pointer button.
    bool WasAnythingPressed() const { return anythingPressed; }

    /// Sends typing to an `IKeyboardHandler`, or to none. A press outside its node ends the focus.
    void Focus(Behaviour* behaviour);
    Behaviour* Focused() const { return focused; }

private:
    friend class Collider;

    struct Switch {
        bool Held = false;
        bool Pressed = false;
        bool Released = false;
    };

    const Switch& Of(PointerButton button) const { return buttons[static_cast<std::size_t>(button)]; }
    const Switch& Of(Key key) const { return keys.at(static_cast<std::size_t>(key)); }
    void Set(Switch& state, bool down);

    void TakeFrame();
    void Take(const PointerMoved& event);
    void Take(const PointerButtonChanged& event);
    void Take(const PointerLeft& event);
    void Take(const WheelTurned& event);
    void Take(const KeyChanged& event);
    void Take(const TextTyped& event);
    void Take(const TextComposed& event);
    Node* ColliderUnderPointer() const;
    IKeyboardHandler* Keyboard() const;

    Scene& scene;
    PointerRouter router;
    std::vector<InputEvent> pending;

    Vector2 position;
    bool pointerPresent = false;
    Vector2 wheel;
    std::array<Switch, 3> buttons;
    std::array<Switch, static_cast<std::size_t>(Key::Other) + 1> keys;
    bool anythingPressed = false;

    std::vector<Weak<Collider>> colliders;
    Weak<Node> heldCollider;
    Weak<Behaviour> focused;
    Subscriptions subscriptions;
};

} // namespace Quorin
