#include "engine/render/Geometry.h"

#include <algorithm>
#include <numbers>

namespace Quorin {

Vector2 Rect::FractionOf(Vector2 point) const {
    const Vector2 offset = point - Min;
    return {Width() != 0 ? offset.x / Width() : 0, Height() != 0 ? offset.y / Height() : 0};
}

Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
            {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
            {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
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
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 across = XAxis * rect.Width();
    const Vector2 up = YAxis * rect.Height();
    return Rect::Around((*this)(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

} // namespace Quorin
