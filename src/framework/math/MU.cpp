/*
 * Measures distances and tests areas in fixed point, with the integer distance passing through the
 * same code.
 */
#include "framework/math/MU.h"

#include "framework/math/MathEx.h"

namespace Quorin::MU {
namespace {

Fix64 Reflected(Fix64 v, Fix64 min, Fix64 max) {
    // Within 0 to 10, 12 becomes 8 and -3 becomes 3. A value further out than the width stays
    // outside: 25 becomes -5.
    return v < min ? 2 * min - v : v > max ? 2 * max - v : v;
}

} // namespace

Fix64 ManhattanDist(Vec2 v1, Vec2 v2) {
    return Fix64::Abs(v1.x - v2.x) + Fix64::Abs(v1.y - v2.y);
}

int ManhattanDist(int v1x, int v1y, int v2x, int v2y) {
    return static_cast<int>(ManhattanDist({v1x, v1y}, {v2x, v2y}));
}

bool InRect(Fix64 x, Fix64 y, Fix64 left, Fix64 top, Fix64 width, Fix64 height) {
    // Minus one because cells are counted: left 3 and width 4 cover 3 to 6.
    return left <= x && x <= left + width - 1 && top <= y && y <= top + height - 1;
}

bool InRect(Vec2 v, Vec2 min, Vec2 max) {
    return InRect(v.x, v.y, min.x, min.y, max.x - min.x + 1, max.y - min.y + 1);
}

Fix64 v2Degree(Fix64 y, Fix64 x) {
    return MathEx::Arc2Dir(Fix64::Atan2(y, x));
}

bool IsFunOverlappedCircle(Vec2 circleCenter, Fix64 circleR, Vec2 fanCenter, Fix64 fanR, Fix64 fanDir, Fix64 fanAngle) {
    const Vec2 offset = circleCenter - fanCenter;
    if (offset.Length() > circleR + fanR) return false;
    // Swapping x and y measures the angle from the y axis, as `fanDir` is.
    return Fix64::Abs(MathEx::RangeIn180(v2Degree(offset.x, offset.y) - fanDir)) <= fanAngle / 2;
}

void MirroClamp(Vec2& v, Vec2 min, Vec2 max) {
    v = {Reflected(v.x, min.x, max.x), Reflected(v.y, min.y, max.y)};
}

} // namespace Quorin::MU
