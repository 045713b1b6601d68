/*
 * Looks sines and tangents up in tables that cover a quarter turn and are filled on first use. An
 * angle is first folded into that quarter by symmetry, then turned into a table index, and the
 * entry found is negated where the folding calls for it. The cosine is a shifted sine. The arc
 * tangent uses no table but a rational approximation.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/math/Fix64.h"

namespace Quorin {
namespace {

constexpr int LastEntry = Fix64::LUT_SIZE - 1;

/// A function's values over a quarter turn.
using Table = std::vector<Fix64>;

Table Tabulate(double (*function)(double), Fix64 atQuarterTurn) {
    // Filling with the end value first leaves the last entry exactly as given, since the loop
    // stops before it.
    Table table(Fix64::LUT_SIZE, atQuarterTurn);
    for (int i = 0; i < LastEntry; ++i) table[i] = Fix64(function(i * (std::numbers::pi / 2) / LastEntry));
    return table;
}

// The static is initialised once, on the first call, which therefore pays for filling the whole
// table.
const Table& SinLut() {
    static const Table table = Tabulate([](double angle) { return std::sin(angle); }, Fix64::One);
    return table;
}

const Table& TanLut() {
    static const Table table = Tabulate([](double angle) { return std::tan(angle); }, Fix64::MaxValue);
    return table;
}

Fix64 Entry(const Table& table, int index, bool backwards) {
    // An index can overshoot the end: in `FastSin` an angle just short of a quarter turn shifts to
    // 51471, while the last entry is 51470.
    index = std::clamp(index, 0, LastEntry);
    return table[backwards ? LastEntry - index : index];
}

// Reads the nearest entry and corrects it towards the neighbour on the side of the error, which is
// at most half a step. This relies on a table that rises throughout: the sign of the error alone
// gives the direction, and it is reversed when reading backwards.
Fix64 Interpolate(const Table& table, std::int64_t angle, bool backwards) {
    const Fix64 rawIndex = Fix64::FastMul(Fix64::FromRaw(angle), Fix64::LutInterval);
    const Fix64 rounded = Fix64::Round(rawIndex);
    const Fix64 indexError = rawIndex - rounded;
    const Fix64 nearest = Entry(table, static_cast<int>(rounded), backwards);
    const Fix64 second = Entry(table, static_cast<int>(rounded) + Fix64::Sign(indexError), backwards);
    const Fix64 delta = Fix64::FastMul(indexError, Fix64::Abs(nearest - second));
    return backwards ? nearest - delta : nearest + delta;
}

/// An angle folded into the first quarter turn, and how the sine must be mirrored to unfold it.
struct QuarterWave {
    // Raw, from 0 up to but not including `PI_OVER_2`.
    std::int64_t Angle;
    bool FlipHorizontal;
    bool FlipVertical;
};

// 4 radians lie past `PI`, leaving about 0.858 with a vertical flip, so the sine is -0.757. 2
// radians lie in the falling quarter, leaving about 0.429 to be read from the table's end.
QuarterWave ClampSinValue(Fix64 angle) {
    // `%` keeps the sign of the angle, so negative ones are moved up by a turn.
    const std::int64_t inTurn = angle.RawValue() % Fix64::PI_TIMES_2 + (angle < 0 ? Fix64::PI_TIMES_2 : 0);
    const std::int64_t inHalfTurn = inTurn % Fix64::PI;
    const bool falling = inHalfTurn >= Fix64::PI_OVER_2;
    return {falling ? inHalfTurn - Fix64::PI_OVER_2 : inHalfTurn, falling, inTurn >= Fix64::PI};
}

/// The angle whose sine is this one's cosine, reached towards zero so that it cannot overflow.
Fix64 QuarterTurnAhead(Fix64 angle) {
    // Three quarters of a turn back ends at the same place as one quarter ahead.
    return Fix64::FromRaw(angle.RawValue() + (angle > 0 ? -(Fix64::PI + Fix64::PI_OVER_2) : Fix64::PI_OVER_2));
}

} // namespace

Fix64 Fix64::Sin(Fix64 angle) {
    const QuarterWave wave = ClampSinValue(angle);
    const Fix64 value = Interpolate(SinLut(), wave.Angle, wave.FlipHorizontal);
    return wave.FlipVertical ? -value : value;
}

Fix64 Fix64::FastSin(Fix64 angle) {
    const QuarterWave wave = ClampSinValue(angle);
    // The table has very nearly 2^15 entries per radian, so a shift finds the index.
    const Fix64 value = Entry(SinLut(), static_cast<int>(wave.Angle >> (FRACTIONAL_PLACES - 15)), wave.FlipHorizontal);
    return wave.FlipVertical ? -value : value;
}

Fix64 Fix64::Cos(Fix64 angle) {
    return Sin(QuarterTurnAhead(angle));
}
Fix64 Fix64::FastCos(Fix64 angle) {
    return FastSin(QuarterTurnAhead(angle));
}

Fix64 Fix64::Tan(Fix64 angle) {
    // The tangent repeats every half turn and is odd, so the sign can be set aside. Beyond a
    // quarter turn it mirrors with the opposite sign: 2 radians become about 1.1416, flipped.
    std::int64_t folded = angle.rawValue % PI;
    bool flip = folded < 0;
    folded = std::abs(folded);
    if (folded > PI_OVER_2) {
        flip = !flip;
        folded = PI - folded;
    }
    const Fix64 value = Interpolate(TanLut(), folded, false);
    return flip ? -value : value;
}

Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
    // Keeps the division below from throwing. When both arguments are zero the result is 0.
    if (x == 0) return Sign(y) * PiOver2;

    constexpr Fix64 K = FromRaw(1202590842); // 0.28
    const Fix64 z = y / x;
    const Fix64 divisor = One + K * z * z;
    // The slope is so steep that the divisor saturated, and the angle is as good as a right one.
    if (divisor == MaxValue) return y < 0 ? -PiOver2 : PiOver2;

    if (Abs(z) < One) {
        const Fix64 atan = z / divisor;
        if (x > 0) return atan;
        return y < 0 ? atan - Pi : atan + Pi;
    }
    // For slopes of 1 and more. y = x = 1 gives 1.5708 - 1 / 1.28, about 0.7895. The sign of z
    // already tells left from right, so only y is tested.
    const Fix64 atan = PiOver2 - z / (z * z + K);
    return y < 0 ? atan - Pi : atan;
}

} // namespace Quorin
