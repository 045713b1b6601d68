/*
 * Stores a number as a 64-bit integer scaled by 2^20 and builds it from decimal digits without
 * floating point. `New` does that in a constant expression, which lets the constants be settled
 * before the program runs. Raw values go in only through a private constructor and come out
 * through `internal_value`.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Quorin {

/// A fixed-point number with 20 fractional bits.
class Float {
public:
    static constexpr int fixed_low_precise = 20;
    static constexpr std::int64_t fixed_unit_number = 1 << fixed_low_precise;
    static constexpr std::int64_t fixed_zero_number = 0;
    // The low mask selects the fraction bits, the high mask the whole part with its sign.
    static constexpr std::int64_t fixed_low_mask = fixed_unit_number - 1;
    static constexpr std::int64_t fixed_high_mask = ~fixed_low_mask;
    // Angles in degrees, as raw values.
    static constexpr std::int64_t fixed_angle_360 = fixed_unit_number * 360;
    static constexpr std::int64_t fixed_angle_180 = fixed_unit_number * 180;
    static constexpr std::int64_t fixed_angle_90 = fixed_unit_number * 90;

    static const Float EPSILON, E, LOG_E_10, PI, Half_PI, Two_PI, Inv_Two_Pi, SQUARD_PI, DEGS_PER_RAD, RADS_PER_DEG;
    static const Float FAST_SIN_MAGIC_NUMER, FAST_SIN_MAGIC_B, FAST_SIN_MAGIC_C;
    static const Float zero, unit, maximum, minimum;
    static const Float inverse_1_2, inverse_1_3, inverse_1_4, inverse_1_5, inverse_1_6, inverse_1_7, inverse_1_8,
        inverse_1_9;
    static const Float DECIMAL_DOT_1, DECIMAL_DOT_2, DECIMAL_DOT_3, DECIMAL_DOT_4;

    /// The arc tangents of 1 to 10 and of 100, and e to the powers 1 to 10.
    static const std::array<Float, 11> AtanTable;
    static const std::array<Float, 10> ExpTable;

    constexpr Float() = default;

    /// The number `high`.`low`, where `low` fills `decimalUnitPos` places, or just its own digits when that is 0.
    /// Exact binary fractions come out one unit low.
    static constexpr Float New(std::int64_t high, std::int64_t low, int decimalUnitPos = 0) {
        std::int64_t divisor = 1;
        // Without a place count the divisor becomes the first power of ten above `low`: 255 gives
        // 1000, hence .255. A stated count must leave room for all digits of `low`.
        for (int place = 0; decimalUnitPos >= 1 ? place < decimalUnitPos : divisor <= low; ++place) divisor *= 10;

        std::int64_t raw = high << fixed_low_precise;
        for (std::int64_t bit = fixed_unit_number / 2; bit > 0 && low > 0; bit /= 2) {
            // Long division in binary: doubling `low` brings up the next bit. For .5 the first
            // test, 10 > 10, fails and every later bit is set, giving 524287.
            low *= 2;
            if (low > divisor) {
                raw |= bit;
                low -= divisor;
            }
        }
        return Float(raw);
    }

    constexpr std::int64_t internal_value() const { return value; }
    constexpr Float operator-() const { return Float(-value); }
    constexpr bool operator==(const Float&) const = default;
    constexpr int GetHashCode() const { return static_cast<int>(value ^ (value >> 32)); }
    std::string ToString() const;

private:
    // Private and explicit, so that a raw value is not mistaken for a whole number.
    explicit constexpr Float(std::int64_t raw) : value(raw) {}

    std::int64_t value = 0;
};

} // namespace Quorin
