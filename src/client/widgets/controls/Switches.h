#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace Quorin {

class Image;

/// An on/off switch whose knob slides.
class SliderButton final : public Behaviour, public IPressHandler {
public:
    Image* SliderImg = nullptr;
    /// Optional; fades in as the switch goes on.
    Node* OnTrack = nullptr;
    float OnLocalX = 0;
    float OffLocalX = 0;
    /// Told after every click, also one that came while the knob was moving and changed nothing.
    std::function<void(bool)> Action_SwitchClicked;

    bool IsOn() const { return switchState; }
    /// Does nothing while the knob is moving.
    void SwitchState(bool op, bool needAni);
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool switchState = false;
    bool OnAni = false;
};

Node& SliderButtonLayout(SliderButton& view);

/// A button that flips the image of its node between two sprites. `Clicked` is raised before it flips.
class SwitchBtn final : public Button {
public:
    SpriteRef OnSprite;
    SpriteRef OffSprite;
    std::function<void(bool)> Action_SwitchClicked;

    bool SwitchState() const { return switchState; }
    void SetSwitchState(bool value);

private:
    void OnClick() override;

    bool switchState = false;
};

} // namespace Quorin
