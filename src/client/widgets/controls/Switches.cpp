/*
 * Two on/off controls that differ in when they accept a change: the sliding one refuses requests
 * until its knob has arrived, the sprite one flips at once. On a click both settle their flag
 * before reporting it.
 */
#include "client/widgets/controls/Switches.h"

#include "client/theme/Theme.h"
#include "engine/animation/Tweens.h"

namespace Quorin {

void SliderButton::SwitchState(bool op, bool needAni) {
    if (op == switchState || OnAni) return;
    switchState = op;
    // Raised before the tween is made, because only the completion handler lowers it again.
    OnAni = true;
    const float seconds = needAni ? 0.25f : 0;
    Tweens::MoveX(SliderImg->GetNode(), op ? OnLocalX : OffLocalX, seconds).OnComplete([this] { OnAni = false; });
    if (OnTrack) Tweens::Fade(*OnTrack, op ? 1 : 0, seconds);
}

void SliderButton::OnPointerClick(const PointerEvent&) {
    SwitchState(!switchState, true);
    if (Action_SwitchClicked) Action_SwitchClicked(switchState);
}

Node& SliderButtonLayout(SliderButton& view) {
    using namespace Ui;
    // The knob is placed at OffLocalX below, which matches a switchState that starts as false.
    view.OnLocalX = 22;
    view.OffLocalX = -22;
    return Picture("Theme/SwitchOff")
        .Add(Picture("Theme/SwitchOn").Fill().Alpha(0).Bind(view.OnTrack),
             Picture("Theme/Knob").At(Anchor::Center, {view.OffLocalX, 0}).Bind(view.SliderImg))
        .Blocking(TouchSize);
}

void SwitchBtn::SetSwitchState(bool value) {
    switchState = value;
    Ui::Element(GetNode()).Get<Image>().SetSprite(value ? OnSprite : OffSprite);
}

void SwitchBtn::OnClick() {
    Button::OnClick();
    SetSwitchState(!switchState);
    if (Action_SwitchClicked) Action_SwitchClicked(switchState);
}

} // namespace Quorin
