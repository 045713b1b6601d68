#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;

/// Picks a number along its node's width.
class Slider final : public Behaviour, public IPressHandler, public IDragHandler {
public:
    /// `fill` shows the part up to the value; `knob`, a child of the slider's node, sits at the value.
    Slider(Image& fill, Node& knob);

    Event<float> Changed;
    bool Interactable = true;

    /// At first from 0 to 1. With a step, only its multiples above `min`.
    void SetRange(float min, float max, float step = 0);
    float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    Weak<Image> fill;
    Weak<Node> knob;
    float min = 0;
    float max = 1;
    float step = 0;
    float value = 0;
};

} // namespace Quorin
