#pragma once

#include <span>

#include "framework/math/Vec2.h"

/// Segment and polygon tests.
namespace Quorin::Geo {

/// Parallel segments never intersect, even when they overlap. On a miss `intersection` is zero.
bool LineSegementsIntersect(Vec2 p, Vec2 p2, Vec2 q, Vec2 q2, Vec2& intersection);

inline bool LineSegementsIntersect(Fix64 px, Fix64 py, Fix64 p2x, Fix64 p2y, Fix64 qx, Fix64 qy, Fix64 q2x, Fix64 q2y,
                                   Vec2& intersection) {
    return LineSegementsIntersect({px, py}, {p2x, p2y}, {qx, qy}, {q2x, q2y}, intersection);
}

/// By the even-odd rule.
bool IsPointInPolygon(std::span<const Vec2> polygon, Vec2 point);

/// Whether the point lies alongside the segment and clockwise of its direction.
bool IsPointOnRightSide(Vec2 lineStart, Vec2 lineEnd, Vec2 pt);

inline bool IsPointOnRightSide(Fix64 startX, Fix64 startY, Fix64 endX, Fix64 endY, Fix64 x, Fix64 y) {
    return IsPointOnRightSide({startX, startY}, {endX, endY}, {x, y});
}

} // namespace Quorin::Geo
