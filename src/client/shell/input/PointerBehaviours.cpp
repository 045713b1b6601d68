/*
 * Turns pointer callbacks into events and stored actions. `LongClickBtn` times a press across
 * updates, and whichever comes first, the threshold or the release, decides the kind of click.
 * `MonoEvent` sends its click through `OpManager` under the default name, but runs its hover
 * actions directly.
 */
#include "client/shell/input/PointerBehaviours.h"

#include "client/shell/input/OpManagerExt.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Quorin {

void LongClickBtn::SetInteractable(bool value) {
    if (Img) Img->Color = value ? Color::White : Color::Hex(0x828282);
}

void LongClickBtn::OnUpdate(float deltaTime) {
    if (!down) return;
    countTime += deltaTime;
    if (countTime < TimeTrige) return;
    // Cleared before the event, so one press gives one long click and its release is not also
    // short. With 0.5 and updates of 0.2, it comes at the third, at 0.6.
    down = false;
    held = true;
    LongClick();
}

void LongClickBtn::OnPointerUp(const PointerEvent&) {
    const bool wasShort = down && countTime < TimeTrige;
    const bool wasHeld = held;
    // Both answers are read before this wipes them.
    Reset();
    if (wasShort) ShortClick();
    if (wasHeld) LongClickReleased();
}

void LongClickBtn::Reset() {
    down = false;
    held = false;
    countTime = 0;
}

void MonoEvent::OnCreate() {
    Btn = &GetNode().Add<Button>();
    // The action is looked up at each click, so it may be set or replaced later.
    AddClickOp(*Btn, [this] {
        if (OnPointerClick_Action) OnPointerClick_Action();
    });
}

void MonoEvent::OnPointerEnter(const PointerEvent& event) {
    if (OnPointerEnter_Action) OnPointerEnter_Action(event);
}

void MonoEvent::OnPointerExit(const PointerEvent& event) {
    if (OnPointerExit_Action) OnPointerExit_Action(event);
}

void UIMouseClick::OnPointerClick(const PointerEvent& event) {
    switch (event.Button) {
        case PointerButton::Left: return leftClick();
        case PointerButton::Right: return rightClick();
        case PointerButton::Middle: return middleClick();
    }
}

void ButtonWithPointerEvent::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (Action_PointerEnter) Action_PointerEnter();
}

void ButtonWithPointerEvent::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    if (Action_PointerExit) Action_PointerExit();
}

} // namespace Quorin
