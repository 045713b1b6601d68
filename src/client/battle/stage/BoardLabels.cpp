#include "client/battle/stage/BoardLabels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorin {
namespace {

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.Min + by, rect.Max + by};
}

/// The shortest way up or down, then left or right, that takes `moving` clear of `fixed`.
std::array<Vector2, 4> WaysOut(const Rect& moving, const Rect& fixed) {
    constexpr float gap = BoardLabels::Gap;
    return {Vector2{0, fixed.Min.y - gap - moving.Max.y}, Vector2{0, fixed.Max.y + gap - moving.Min.y},
            Vector2{fixed.Min.x - gap - moving.Max.x, 0}, Vector2{fixed.Max.x + gap - moving.Min.x, 0}};
}

/// Brings the rectangle inside the area, as far as it fits.
Vector2 IntoArea(const Rect& rect, const Rect& area) {
    const auto axis = [](float min, float max, float from, float to) {
        if (max - min > to - from) return 0.0f;
        return min < from ? from - min : max > to ? to - max : 0.0f;
    };
    return {axis(rect.Min.x, rect.Max.x, area.Min.x + BoardLabels::Gap, area.Max.x - BoardLabels::Gap),
            axis(rect.Min.y, rect.Max.y, area.Min.y + BoardLabels::Gap, area.Max.y - BoardLabels::Gap)};
}

float Length(Vector2 v) {
    return std::abs(v.x) + std::abs(v.y);
}

} // namespace

bool BoardLabels::Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).Empty();
}

bool BoardLabels::Fits(const Rect& inner, const Rect& area, const std::vector<Rect>& covers) {
    const bool inside = inner.Min.x >= area.Min.x && inner.Max.x <= area.Max.x && inner.Min.y >= area.Min.y &&
                        inner.Max.y <= area.Max.y;
    return inside && std::ranges::none_of(covers, [&](const Rect& cover) { return Overlap(inner, cover); });
}

std::vector<Vector2> BoardLabels::Arrange(const std::vector<Rect>& labels, const Rect& area,
                                          const std::vector<Rect>& covers, const std::vector<Rect>& fixed) {
    std::vector<Vector2> shifts(labels.size());
    std::vector<Rect> placed = fixed;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Vector2& shift = shifts[i];
        // Out from under the HUD, towards the middle of the board.
        for (const Rect& cover : covers) {
            const Rect at = Moved(labels[i], shift);
            if (!Overlap(at, cover)) continue;
            const bool coverBelow = cover.Center().y < area.Center().y;
            shift.y += coverBelow ? cover.Max.y + Gap - at.Min.y : cover.Min.y - Gap - at.Max.y;
        }
        shift = shift + IntoArea(Moved(labels[i], shift), area);

        // Around those placed before, by the shortest way that keeps it in the clear.
        for (int round = 0; round < 4; ++round) {
            const Rect at = Moved(labels[i], shift);
            const auto blocker = std::ranges::find_if(placed, [&](const Rect& other) { return Overlap(at, other); });
            if (blocker == placed.end()) break;
            const Vector2* best = nullptr;
            const std::array<Vector2, 4> ways = WaysOut(at, *blocker);
            for (const Vector2& way : ways) {
                const Rect there = Moved(at, way);
                const bool clear =
                    std::ranges::none_of(placed, [&](const Rect& other) { return Overlap(there, other); });
                if (clear && Fits(there, area, covers) && (!best || Length(way) < Length(*best))) best = &way;
            }
            if (!best) {
                // Nowhere is wholly clear: leave it to the next round to find a way past the next one.
                best = &*std::ranges::min_element(ways, {}, Length);
                if (!Fits(Moved(at, *best), area, covers)) break;
            }
            shift = shift + *best;
        }
        placed.push_back(Moved(labels[i], shift));
    }
    return shifts;
}

} // namespace Quorin
