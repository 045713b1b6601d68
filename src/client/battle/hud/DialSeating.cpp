#include "client/battle/hud/DialSeating.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Quorin {
namespace {

/// A heading is in eighths of a turn, anticlockwise from the right.
Vector2 Towards(int heading, float distance) {
    const float angle = static_cast<float>(heading) * std::numbers::pi_v<float> / 4;
    return Vector2{std::cos(angle), std::sin(angle)} * distance;
}

Cell StepTowards(int heading) {
    const Vector2 direction = Towards(heading, 1);
    return {static_cast<int>(std::lround(direction.x)), -static_cast<int>(std::lround(direction.y))};
}

} // namespace

DialSeating DialSeating::Choose(const std::function<Cost(Cell)>& costOf) {
    // Heroes face right, so behind and below them is best.
    constexpr std::array byPreference{5, 4, 3, 6, 7, 2, 1, 0};
    const auto cost = [&](int middle) {
        // The passive's picture is small, and lets the pointer through.
        return 4 * (costOf(StepTowards(middle - 1)) + costOf(StepTowards(middle + 1))) + costOf(StepTowards(middle));
    };
    const int middle = std::ranges::min(byPreference, {}, cost);
    const float radius = middle % 2 == 1 ? 124 : 150;

    DialSeating seating{Towards(middle - 1, radius), Towards(middle, radius), Towards(middle + 1, radius),
                        static_cast<float>(middle) * 45, radius};
    if (seating.Skill.y < seating.Complete.y - 1) std::swap(seating.Skill, seating.Complete);
    return seating;
}

} // namespace Quorin
