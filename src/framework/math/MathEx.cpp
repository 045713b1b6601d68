/*
 * Wraps angles into one turn, derives limited turning steps from them, and stores fixed-point
 * values as raw integers. The turn functions all end in one calculation in radians; the degree
 * form converts on the way in and out. Each reader takes fields in the order its writer puts them,
 * so the two must change together.
 */
#include "framework/math/MathEx.h"

#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/IWriteableBuffer.h"

namespace Quorin::MathEx {
namespace {

Fix64 Wrapped(Fix64 angle, Fix64 halfTurn) {
    const Fix64 turn = halfTurn + halfTurn;
    const Fix64 rest = angle % turn;
    // One correction is enough, because the remainder is less than a turn from zero: 270 becomes
    // -90, -190 becomes 170, and 180 itself becomes -180.
    return rest >= halfTurn ? rest - turn : rest < -halfTurn ? rest + turn : rest;
}

} // namespace

Fix64 RangeIn180(Fix64 dir) {
    return Wrapped(dir, 180);
}
Fix64 RangeInPi(Fix64 arc) {
    return Wrapped(arc, Pi);
}

Fix64 CalcArc4Turn2(Fix64 nowArc, Fix64 turn2Arc, Fix64 maxAbs) {
    // In degrees, going from 170 to -170 differs by -340, which wraps to 20: a limit of 5 gives 5,
    // a limit of 30 gives 20.
    const Fix64 turn = RangeInPi(turn2Arc - nowArc);
    if (Abs(maxAbs) >= Abs(turn)) return turn;
    return turn > 0 ? maxAbs : -maxAbs;
}

Fix64 CalcArcTurn2(Vec2 nowDirVec, Vec2 turn2DirVec, Fix64 maxAbs) {
    return CalcArc4Turn2(Arc(nowDirVec), Arc(turn2DirVec), maxAbs);
}

Fix64 CalcDir4Turn2(Fix64 nowDir, Fix64 turn2Dir, Fix64 maxAbs) {
    return Arc2Dir(CalcArc4Turn2(Dir2Arc(nowDir), Dir2Arc(turn2Dir), Dir2Arc(maxAbs)));
}

void Write(IWriteableBuffer& buff, Fix64 v) {
    buff.Write(v.RawValue());
}

void Write(IWriteableBuffer& buff, Vec2 v2) {
    Write(buff, v2.x);
    Write(buff, v2.y);
}

void Write(IWriteableBuffer& buff, const std::optional<std::vector<Vec2>>& arr) {
    // Absent and empty stay distinct: the reader takes a negative count as absent and 0 as an
    // empty array.
    if (!arr) {
        buff.Write(AbsentCount);
        return;
    }
    buff.WriteCount(arr->size());
    for (const Vec2 v : *arr) Write(buff, v);
}

Fix64 ReadFix64(IReadableBuffer& data) {
    return Fix64::FromRaw(data.ReadLong());
}

Vec2 ReadVec2(IReadableBuffer& data) {
    const Fix64 x = ReadFix64(data);
    return {x, ReadFix64(data)};
}

std::optional<std::vector<Vec2>> ReadVec2Arr(IReadableBuffer& data) {
    const int count = data.ReadInt();
    if (count < 0) return std::nullopt;
    // Not reserved: the count may be hostile.
    std::vector<Vec2> vectors;
    for (int i = 0; i < count; ++i) vectors.push_back(ReadVec2(data));
    return vectors;
}

} // namespace Quorin::MathEx
