/*
 * Tests segments and polygons with exact comparisons on fixed-point numbers, without a tolerance.
 * Divisors are checked for zero first, as `Fix64` division throws on it.
 */
#include "framework/math/Geo.h"

#include "framework/math/MathEx.h"

namespace Quorin::Geo {
namespace {

bool IsOnSegment(Fix64 fraction) {
    return fraction >= 0 && fraction <= 1;
}

} // namespace

bool LineSegementsIntersect(Vec2 p, Vec2 p2, Vec2 q, Vec2 q2, Vec2& intersection) {
    intersection = Vec2::Zero;
    const Vec2 r = p2 - p;
    const Vec2 s = q2 - q;
    const Fix64 rxs = r.Cross(s);
    // Also catches segments of zero length.
    if (rxs == 0) return false;

    // Solves p + t * r = q + u * s. For (0,0)-(4,4) and (0,4)-(4,0) both fractions are 0.5, giving
    // (2,2).
    const Fix64 t = (q - p).Cross(s) / rxs;
    const Fix64 u = (q - p).Cross(r) / rxs;
    if (!IsOnSegment(t) || !IsOnSegment(u)) return false;
    intersection = p + t * r;
    return true;
}

bool IsPointInPolygon(std::span<const Vec2> polygon, Vec2 point) {
    if (polygon.empty()) return false;
    bool inside = false;
    // Starting from the last vertex includes the closing edge.
    Vec2 previous = polygon.back();
    for (const Vec2 vertex : polygon) {
        const Vec2 edge = previous - vertex;
        const Vec2 offset = point - vertex;
        // False for horizontal edges, so the division below never meets a zero `edge.y`.
        const bool straddles = (vertex.y > point.y) != (previous.y > point.y);
        if (straddles && offset.x < offset.y * edge.x / edge.y) inside = !inside;
        previous = vertex;
    }
    return inside;
}

bool IsPointOnRightSide(Vec2 lineStart, Vec2 lineEnd, Vec2 pt) {
    const Vec2 direction = lineEnd - lineStart;
    const Vec2 offset = pt - lineStart;
    if (direction == Vec2::Zero || !IsOnSegment(offset * direction / direction.Length2())) return false;
    return MathEx::RangeInPi(MathEx::Arc(offset) - MathEx::Arc(direction)) < 0;
}

} // namespace Quorin::Geo
