/*
 * Keeps an on/off state that a click flips; setting the state it already has does nothing and
 * raises nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace Quorin {

Toggle::Toggle(Node& mark) : mark(&mark) {
    mark.SetActive(false);
}

void Toggle::SetOn(bool value, bool notify) {
    if (std::exchange(on, value) == value) return;
    mark->SetActive(on);
    if (notify) Changed(on);
}

void Toggle::OnClick() {
    SetOn(!on);
    Button::OnClick();
}

} // namespace Quorin
