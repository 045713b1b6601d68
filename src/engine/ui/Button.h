#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

/// How a button shows its state. The default shows nothing but greying, which suits an invisible button.
struct ButtonLook {
    /// Laid over the graphics of the button's own node while it is hovered or pressed.
    Color HoverFlash = Color::Clear;
    Color PressFlash = Color::Clear;
    /// How far it sinks while pressed.
    float Sink = 0;
    bool GreyWhenDisabled = true;
    /// Active only while it is hovered.
    Weak<Node> Glow;
};

/// Reports clicks of the left button on any graphic at or below its node.
class Button : public Behaviour, public IHoverHandler, public IPressHandler {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    Event<> Clicked;
    Event<State> StateChanged;
    ButtonLook Look;

    /// A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    State CurrentState() const { return state; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// A click that counts.
    virtual void OnClick() { Clicked(); }
    /// A subclass that overrides this must call it.
    void OnDisable() override;

private:
    void Refresh();

    State state = State::Normal;
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

} // namespace Quorin
