/*
 * Keeps three separate facts, interactable, hovered and pressed, and has Refresh fold them into
 * one State after every event that may change them. Refresh applies the look and raises
 * StateChanged only when the State really differs, so repeated events go no further. Clicks take
 * their own path, from OnPointerClick to the virtual OnClick.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace Quorin {

void Button::SetInteractable(bool value) {
    interactable = value;
    Refresh();
}

void Button::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    Refresh();
}

void Button::OnPointerExit(const PointerEvent&) {
    hovered = false;
    Refresh();
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (event.Button == PointerButton::Left) pressed = true;
    Refresh();
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (event.Button == PointerButton::Left) pressed = false;
    Refresh();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (interactable && event.Button == PointerButton::Left) OnClick();
}

void Button::OnDisable() {
    hovered = pressed = false;
    Refresh();
}

void Button::Refresh() {
    // The order of the tests ranks the facts: disabled beats everything, and a pointer that is
    // away beats a held button. Pressing and dragging off gives Normal; coming back still held
    // gives Pressed, as OnPointerExit leaves `pressed` alone.
    const State now = !interactable ? State::Disabled
                      : !hovered    ? State::Normal
                      : pressed     ? State::Pressed
                                    : State::Hovered;
    const State before = std::exchange(state, now);
    if (before == now) return;

    // Only what the look asks for is touched, so that a view may grey or flash the button for reasons of its own.
    Node& node = GetNode();
    if (Look.GreyWhenDisabled && (before == State::Disabled || now == State::Disabled)) node.Grey = !interactable;
    if (Look.Sink != 0) node.Nudge = {0, now == State::Pressed ? -Look.Sink : 0};
    if (Look.Glow) Look.Glow->SetActive(now == State::Hovered);
    if (Look.HoverFlash.a > 0 || Look.PressFlash.a > 0) {
        // Clear is written as well, so that leaving Hovered or Pressed takes the earlier flash off
        // again.
        const Color flash = now == State::Hovered   ? Look.HoverFlash
                            : now == State::Pressed ? Look.PressFlash
                                                    : Color::Clear;
        for (const auto& behaviour : node.Behaviours())
            if (auto* graphic = dynamic_cast<Graphic*>(behaviour.get())) graphic->Flash = flash;
    }
    StateChanged(now);
}

} // namespace Quorin
