/*
 * Turns the elapsed fraction of a change into its progress, with the out-eases written in terms of
 * the fraction left.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Quorin {

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        // The jump to 1 comes from the check for t >= 1 above.
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - left * left * left * left;
        // Goes past 1 and returns: t = 0.5 gives 1 - 0.25 * (1.35079 - 1.70158), about 1.088.
        case Ease::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    }
    return t;
}

} // namespace Quorin
