#pragma once

#include <optional>
#include <vector>

#include "framework/math/Vec2.h"

namespace Quorin {
class IReadableBuffer;
class IWriteableBuffer;
} // namespace Quorin

/// Angles, clamps and the stored form of fixed-point values. An "arc" is in radians, a "dir" in degrees.
namespace Quorin::MathEx {

inline constexpr Fix64 Pi = Fix64::Pi;
inline constexpr Fix64 HalfPi = Fix64::PiOver2;

/// Exactly twice `Pi`, and so one raw unit below `Fix64::PiTimes2`.
inline constexpr Fix64 Pi2 = Fix64::FastAdd(Pi, Pi);
inline constexpr Fix64 Left = Pi;
inline constexpr Fix64 Right = 0;
inline constexpr Fix64 Up = HalfPi;
inline constexpr Fix64 Down = Fix64::FastAdd(HalfPi, Pi);
inline constexpr Fix64 Rad2Deg = Fix64::FromRaw(246083499217);
inline constexpr Fix64 Deg2Rad = Fix64::FromRaw(74961321);

constexpr Fix64 Abs(Fix64 v) {
    return Fix64::Abs(v);
}
constexpr Fix64 Max(Fix64 a, Fix64 b) {
    return a >= b ? a : b;
}
constexpr Fix64 Min(Fix64 a, Fix64 b) {
    return a <= b ? a : b;
}
inline Fix64 Sqrt(Fix64 v) {
    return Fix64::Sqrt(v);
}
inline Fix64 Cos(Fix64 arc) {
    return Fix64::Cos(arc);
}
inline Fix64 Sin(Fix64 arc) {
    return Fix64::Sin(arc);
}
inline Fix64 Tan(Fix64 arc) {
    return Fix64::Tan(arc);
}
inline Fix64 Atan(Fix64 y, Fix64 x) {
    return Fix64::Atan2(y, x);
}

constexpr float Clamp(float v, float min, float max) {
    return v < min ? min : v > max ? max : v;
}
constexpr Fix64 Clamp(Fix64 v, Fix64 min, Fix64 max) {
    return v < min ? min : v > max ? max : v;
}
constexpr Vec2 Clamp(Vec2 v, Vec2 min, Vec2 max) {
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y)};
}
constexpr Vec2 Clamp(Vec2 v, Vec2 max) {
    return Clamp(v, Vec2::Zero, max);
}

inline Fix64 Arc2Dir(Fix64 arc) {
    return arc * 180 / Pi;
}
inline Fix64 Dir2Arc(Fix64 dir) {
    return dir * Pi / 180;
}
inline Fix64 Arc(Vec2 v) {
    return Atan(v.y, v.x);
}
inline int Dir(Vec2 v) {
    return static_cast<int>(Arc2Dir(Arc(v)));
}

/// The same angle in [-180, 180) or [-Pi, Pi).
Fix64 RangeIn180(Fix64 dir);
Fix64 RangeInPi(Fix64 arc);

/// How far to turn towards a heading, the short way round and by no more than `maxAbs`.
Fix64 CalcArc4Turn2(Fix64 nowArc, Fix64 turn2Arc, Fix64 maxAbs);
Fix64 CalcArcTurn2(Vec2 nowDirVec, Vec2 turn2DirVec, Fix64 maxAbs);
Fix64 CalcDir4Turn2(Fix64 nowDir, Fix64 turn2Dir, Fix64 maxAbs);

void Write(IWriteableBuffer& buff, Fix64 v);
void Write(IWriteableBuffer& buff, Vec2 v2);
void Write(IWriteableBuffer& buff, const std::optional<std::vector<Vec2>>& arr);
Fix64 ReadFix64(IReadableBuffer& data);
Vec2 ReadVec2(IReadableBuffer& data);
std::optional<std::vector<Vec2>> ReadVec2Arr(IReadableBuffer& data);

} // namespace Quorin::MathEx
