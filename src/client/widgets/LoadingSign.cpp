/*
 * Derives the wheel's opacity and angle from the time since it was enabled.
 */
#include "client/widgets/LoadingSign.h"

#include <algorithm>

#include "client/theme/Theme.h"

namespace Quorin {

void LoadingSign::Show(float seconds) {
    time = seconds;
    // Alpha is 0 up to Delay, 0.5 at 0.35 seconds and 1 from 0.45.
    GetNode().Tint.a = std::clamp((time - Delay) * 5, 0.0f, 1.0f);
    Wheel->SetRotation(-240 * time);
}

namespace Ui {

Element Loading(float size) {
    const Element wheel = Symbol("Refresh", size).Colored(Palette::Paper);
    const Element sign = Box(wheel).PassThrough().Hidden().With<LoadingSign>();
    sign.Get<LoadingSign>().Wheel = &wheel.GetNode();
    return sign;
}

} // namespace Ui
} // namespace Quorin
