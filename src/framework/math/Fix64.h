/*
 * Holds a number as a 64-bit integer counting steps of 2^-32, so that addition, comparison and
 * rounding down are plain integer operations. What fits in a line is constexpr here, while
 * multiplication, division, roots and trigonometry are only declared. Code that works on the
 * representation itself goes through `FromRaw` and `RawValue`, which neither scale nor check. The
 * `Fast` forms give up overflow handling or precision for speed, except for the modulo, which is
 * the operator itself.
 */
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace Quorin {

/// A signed Q31.32 number that computes bit-identically on every machine. Operators saturate; the `Fast` forms wrap.
class Fix64 {
public:
    /// Raw values.
    static constexpr std::int64_t MAX_VALUE = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t MIN_VALUE = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t ONE = 4294967296;
    static constexpr std::int64_t PI = 13493037704;
    static constexpr std::int64_t PI_OVER_2 = 6746518852;
    // One more than twice `PI`, because each constant is cut off on its own.
    static constexpr std::int64_t PI_TIMES_2 = 26986075409;

    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    // Entries for a quarter turn with both ends included, which makes 51470 steps.
    static constexpr int LUT_SIZE = 51471;
    static constexpr double Precision = 1.0 / ONE;

    static const Fix64 MaxValue, MinValue, One, Zero, Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv;

    /// Steps of the sine and tangent tables per radian.
    static const Fix64 LutInterval;

    constexpr Fix64() = default;

    /// Only an int converts implicitly, being the only number that always fits exactly.
    constexpr Fix64(std::same_as<int> auto value) : rawValue(value * ONE) {}
    explicit Fix64(float value);
    explicit Fix64(double value);

    static constexpr Fix64 FromRaw(std::int64_t rawValue) {
        Fix64 number;
        number.rawValue = rawValue;
        return number;
    }

    /// Bits beyond the 32nd are lost.
    static constexpr Fix64 FromLong(std::int64_t value) { return FromRaw(value << FRACTIONAL_PLACES); }

    constexpr std::int64_t RawValue() const { return rawValue; }

    /// Conversions to integers round down.
    explicit constexpr operator std::int64_t() const { return rawValue >> FRACTIONAL_PLACES; }
    // Rounding down turns -0.5 into -1, not 0. The shift leaves a value that fits in 32 bits, so
    // the cast loses nothing.
    explicit constexpr operator int() const { return static_cast<int>(rawValue >> FRACTIONAL_PLACES); }
    explicit constexpr operator float() const { return static_cast<float>(rawValue) * static_cast<float>(Precision); }
    explicit constexpr operator double() const { return static_cast<double>(rawValue) * Precision; }

    // Raw values sort like the numbers they stand for. Defaulting this operator supplies equality
    // as well.
    friend constexpr auto operator<=>(Fix64, Fix64) = default;
    // Compares instead of subtracting, which could overflow. The result is -1, 0 or 1.
    constexpr int CompareTo(Fix64 other) const { return (*this > other) - (*this < other); }
    // Folds in the upper half, as the lower one is zero for every whole number and all of those
    // would collide.
    constexpr int GetHashCode() const { return static_cast<int>(rawValue ^ (rawValue >> 32)); }
    std::string ToString() const;

    // Being friends and not members, the operators accept an int on the left too, as in `2 * x`.
    friend Fix64 operator+(Fix64 x, Fix64 y);
    friend Fix64 operator-(Fix64 x, Fix64 y);
    friend Fix64 operator*(Fix64 x, Fix64 y);
    friend Fix64 operator/(Fix64 x, Fix64 y);
    friend Fix64 operator%(Fix64 x, Fix64 y);
    // The lowest value has no positive counterpart, so it becomes the highest.
    constexpr Fix64 operator-() const { return FromRaw(rawValue == MIN_VALUE ? MAX_VALUE : -rawValue); }
    Fix64& operator+=(Fix64 other) { return *this = *this + other; }
    Fix64& operator-=(Fix64 other) { return *this = *this - other; }

    static constexpr Fix64 FastAdd(Fix64 x, Fix64 y) { return FromRaw(x.rawValue + y.rawValue); }
    static constexpr Fix64 FastSub(Fix64 x, Fix64 y) { return FromRaw(x.rawValue - y.rawValue); }
    static Fix64 FastMul(Fix64 x, Fix64 y);
    // Throws on a zero divisor, like the operator.
    static Fix64 FastMod(Fix64 x, Fix64 y) { return x % y; }
    static constexpr Fix64 FastAbs(Fix64 x) { return x < 0 ? FastSub(0, x) : x; }

    // Negation saturates, so `MinValue` yields `MaxValue` and the result is never negative.
    static constexpr Fix64 Abs(Fix64 x) { return x < 0 ? -x : x; }
    static constexpr int Sign(Fix64 x) { return x.CompareTo(0); }
    // Clearing the fraction bits rounds down on both sides of zero: -1.25 becomes -2.
    static constexpr Fix64 Floor(Fix64 x) { return FromRaw(x.rawValue & ~(ONE - 1)); }
    static Fix64 Ceiling(Fix64 x);

    /// Halves go to the even neighbour.
    static Fix64 Round(Fix64 x);
    static Fix64 Sqrt(Fix64 x);

    /// Angles are in radians. The `Fast` forms do not interpolate between table entries.
    static Fix64 Sin(Fix64 angle);
    static Fix64 FastSin(Fix64 angle);
    static Fix64 Cos(Fix64 angle);
    static Fix64 FastCos(Fix64 angle);
    static Fix64 Tan(Fix64 angle);

    /// An approximation, good to about 0.005 radians.
    static Fix64 Atan2(Fix64 y, Fix64 x);

private:
    // The number times 2^32. Every bit pattern is a valid number; there is no NaN or infinity.
    std::int64_t rawValue = 0;
};

// Defined outside the class because a constexpr member of type `Fix64` needs that type to be
// complete.
inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE);
inline constexpr Fix64 Fix64::One = 1;
inline constexpr Fix64 Fix64::Zero = 0;
inline constexpr Fix64 Fix64::Pi = FromRaw(PI);
inline constexpr Fix64 Fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr Fix64 Fix64::PiTimes2 = FromRaw(PI_TIMES_2);
inline constexpr Fix64 Fix64::PiInv = FromRaw(1367130551);
inline constexpr Fix64 Fix64::PiOver2Inv = FromRaw(2734261102);
// About 32766.82, which is 51470 steps divided by half of pi.
inline constexpr Fix64 Fix64::LutInterval = FromRaw(140732418941120);

} // namespace Quorin
