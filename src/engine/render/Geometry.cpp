/*
 * Combines rectangles, measures how much of a triangle lies in one, and builds, inverts and bounds
 * affine maps. Nothing here keeps state: each function returns a new value. The maps lean on the
 * header's small operations, such as Direction, which leaves out the shift.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Quorin {

Vector2 Rect::FractionOf(Vector2 point) const {
    const Vector2 offset = point - Min;
    return {Width() != 0 ? offset.x / Width() : 0, Height() != 0 ? offset.y / Height() : 0};
}

// Rectangles that lie apart give a Min beyond Max, which Empty reports.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
            {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
}

// Empty rectangles are not skipped, but one from +infinity to -infinity leaves the other
// unchanged, so it can start a running union.
Rect Rect::Union(const Rect& other) const {
    return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
            {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
}

float CoveredArea(Vector2 a, Vector2 b, Vector2 c, const Rect& rect) {
    if (rect.Empty()) return 0;
    // Most triangles lie wholly inside the rectangle or wholly outside it: the window asks this of every triangle it
    // draws, every frame.
    const Vector2 low{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
    const Vector2 high{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
    if (high.x <= rect.Min.x || high.y <= rect.Min.y || low.x >= rect.Max.x || low.y >= rect.Max.y) return 0;
    if (low.x >= rect.Min.x && low.y >= rect.Min.y && high.x <= rect.Max.x && high.y <= rect.Max.y)
        return std::abs(Cross(a, b) + Cross(b, c) + Cross(c, a)) / 2;
    // Cuts the triangle by each side of the rectangle in turn; the pieces never have more than seven corners.
    std::array<Vector2, 8> polygon{a, b, c};
    std::size_t corners = 3;
    for (int side = 0; side < 4 && corners > 0; ++side) {
        const int axis = side % 2;
        const float edge = side < 2 ? rect.Min[axis] : rect.Max[axis];
        // A point on the edge counts as inside.
        const auto inside = [&](Vector2 point) { return side < 2 ? point[axis] >= edge : point[axis] <= edge; };
        std::array<Vector2, 8> kept;
        std::size_t count = 0;
        for (std::size_t i = 0; i < corners; ++i) {
            const Vector2 from = polygon[i];
            const Vector2 to = polygon[(i + 1) % corners];
            if (inside(from)) kept[count++] = from;
            // The two ends differ along this axis, so the divisor is not 0. From x = -2 to 6 with
            // the edge at 0, the crossing lies at 2 / 8 = 0.25 of the way.
            if (inside(from) != inside(to))
                kept[count++] = Lerp(from, to, (edge - from[axis]) / (to[axis] - from[axis]));
        }
        polygon = kept;
        corners = count;
    }
    // The cross products add up to twice the signed area; its sign tells only the winding.
    float twice = 0;
    for (std::size_t i = 0; i < corners; ++i) twice += Cross(polygon[i], polygon[(i + 1) % corners]);
    return std::abs(twice) / 2;
}

Affine Affine::Of(Vector2 position, float degrees, Vector2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vector2{cos, sin} * scale.x, Vector2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vector2{YAxis.y, -XAxis.y} / determinant, Vector2{-YAxis.x, XAxis.x} / determinant, {}};
    // Needs the inverse axes set above: the old origin, taken through them and negated, makes the
    // inverse send that origin back to (0, 0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 across = XAxis * rect.Width();
    const Vector2 up = YAxis * rect.Height();
    // Absolute values keep the size positive when an axis is turned or mirrored. A 4 by 2
    // rectangle turned by 90 degrees has sides (0, 4) and (-2, 0), so its bounds are 2 by 4.
    return Rect::Around((*this)(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

} // namespace Quorin
