/*
 * Turns a pointer position or a given number into a stepped, clamped value, and moves the fill and
 * the knob to match. A press is handled as a drag.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Quorin {

Slider::Slider(Image& fill, Node& knob) : fill(&fill), knob(&knob) {
    SetValue(0, false);
}

void Slider::SetRange(float newMin, float newMax, float newStep) {
    min = newMin;
    max = std::max(newMin, newMax);
    step = newStep;
    SetValue(value, false);
}

void Slider::SetValue(float newValue, bool notify) {
    // With min 1 and step 2, 3.8 gives 1 + round(1.4) * 2 = 3.
    if (step > 0) newValue = min + std::round((newValue - min) / step) * step;
    // NaN is caught first, as std::clamp would pass it on.
    newValue = std::isnan(newValue) ? min : std::clamp(newValue, min, max);

    const float fraction = max > min ? (newValue - min) / (max - min) : 0;
    fill->FillAmount = fraction;
    knob->SetAnchor({fraction, 0.5f});
    if (std::exchange(value, newValue) != newValue && notify) Changed(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable || event.Button != PointerButton::Left) return;
    SetValue(Lerp(min, max, GetNode().LocalRect().FractionOf(GetNode().ScreenToLocal(event.Position)).x));
}

} // namespace Quorin
