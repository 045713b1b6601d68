/*
 * Does fixed-point arithmetic on 64-bit integers and touches floating point only to convert and to
 * print. Multiplication sums partial products and keeps enough carry information for its operator
 * to notice an overflow. Division and the square root work on unsigned magnitudes, find their
 * digits from the top down and round at the end. Sums, differences, products and quotients that
 * the operators find out of range become a bound, while a zero divisor or a negative radicand
 * throws.
 */
#include "framework/math/Fix64.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorin {
namespace {

constexpr std::int64_t FractionMask = Fix64::ONE - 1;
constexpr std::int64_t Half = Fix64::ONE / 2;

Fix64 Saturated(bool positive) {
    return positive ? Fix64::MaxValue : Fix64::MinValue;
}

// Only the sign bits are compared, so zero counts as positive.
bool SameSign(std::int64_t a, std::int64_t b) {
    return (a ^ b) >= 0;
}

std::uint64_t Magnitude(Fix64 x) {
    return static_cast<std::uint64_t>(Fix64::FastAbs(x).RawValue());
}

Fix64 Truncate(double raw) {
    if (std::isnan(raw)) return Fix64::Zero;
    // Must come before the cast, since casting a double of 2^63 or more to a 64-bit integer is
    // undefined.
    if (std::abs(raw) >= 0x1p63) return Saturated(raw > 0);
    return Fix64::FromRaw(static_cast<std::int64_t>(raw));
}

void CheckDivisor(Fix64 y) {
    if (y == 0) throw std::domain_error("Fix64 division by zero");
}

/// A product summed from its four 32-bit partial products.
struct Product {
    std::int64_t Sum = 0;
    std::int64_t TopCarry = 0; ///< What the highest partial product lost to the shift.
    bool Carried = false;      ///< Some addition carried into the sign bit.

    Product(std::int64_t x, std::int64_t y) {
        const std::int64_t xLow = x & FractionMask;
        const std::int64_t yLow = y & FractionMask;
        const std::int64_t xHigh = x >> 32;
        const std::int64_t yHigh = y >> 32;
        // Two low halves can need all 64 bits for their product, hence the unsigned multiplication
        // and shift.
        Sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(xLow) * static_cast<std::uint64_t>(yLow) >> 32);
        Add(xLow * yHigh);
        Add(xHigh * yLow);
        Add(xHigh * yHigh << 32);
        // Nothing but sign extension, 0 or -1, may remain here if the product fits. 65536 * 65536
        // leaves 1.
        TopCarry = xHigh * yHigh >> 32;
    }

    void Add(std::int64_t term) {
        Carried |= (Sum ^ term ^ (Sum + term)) < 0;
        Sum += term;
    }
};

/// Finds the root's digits from `bit` down, leaving what is left over in `remainder`.
void ExtractRoot(std::uint64_t& remainder, std::uint64_t& root, std::uint64_t bit) {
    // One digit of the root stands for two of the square, so `bit` stays a power of four and moves
    // two places a step.
    for (; bit != 0; bit >>= 2) {
        if (remainder >= root + bit) {
            remainder -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
}

} // namespace

Fix64::Fix64(float value) : Fix64(Truncate(value * static_cast<float>(ONE))) {}
Fix64::Fix64(double value) : Fix64(Truncate(value * ONE)) {}

std::string Fix64::ToString() const {
    return fmt::format("{}", static_cast<double>(*this));
}

Fix64 operator+(Fix64 x, Fix64 y) {
    const Fix64 sum = Fix64::FastAdd(x, y);
    return SameSign(x.rawValue, y.rawValue) && !SameSign(x.rawValue, sum.rawValue) ? Saturated(x > 0) : sum;
}

Fix64 operator-(Fix64 x, Fix64 y) {
    const Fix64 difference = Fix64::FastSub(x, y);
    const bool overflowed = !SameSign(x.rawValue, y.rawValue) && !SameSign(x.rawValue, difference.rawValue);
    // Zero must count as positive here: 0 - MinValue leaves the range at the top.
    return overflowed ? Saturated(x >= 0) : difference;
}

Fix64 operator*(Fix64 x, Fix64 y) {
    const Product product(x.rawValue, y.rawValue);
    const Fix64 sum = Fix64::FromRaw(product.Sum);
    const bool topLost = product.TopCarry != 0 && product.TopCarry != -1;
    if (SameSign(x.rawValue, y.rawValue)) {
        // Two negative factors can carry into the sign bit without overflowing, so the carry
        // counts only when both are positive.
        return sum < 0 || (product.Carried && x > 0) || topLost ? Fix64::MaxValue : sum;
    }
    const auto [negative, positive] = std::minmax(x, y);
    // With one factor below -1 and the other above 1, the true product lies below the negative
    // factor. A sum above it has wrapped.
    const bool wrapped = sum > negative && negative < -1 && positive > 1;
    return sum > 0 || topLost || wrapped ? Fix64::MinValue : sum;
}

Fix64 Fix64::FastMul(Fix64 x, Fix64 y) {
    return FromRaw(Product(x.rawValue, y.rawValue).Sum);
}

Fix64 operator/(Fix64 x, Fix64 y) {
    CheckDivisor(y);
    const bool positive = SameSign(x.rawValue, y.rawValue);
    std::uint64_t remainder = Magnitude(x);
    std::uint64_t divider = Magnitude(y);
    std::uint64_t quotient = 0;
    int bitPos = Fix64::FRACTIONAL_PLACES + 1; // One more bit than is kept, to round with.

    // Dropping zero hex digits from the divider and lowering `bitPos` to match leaves the quotient
    // unchanged and saves rounds below.
    for (; (divider & 0xF) == 0 && bitPos >= 4; bitPos -= 4) divider >>= 4;

    for (; remainder != 0 && bitPos >= 0; --bitPos) {
        const int shift = std::min(std::countl_zero(remainder), bitPos);
        remainder <<= shift;
        bitPos -= shift;
        const std::uint64_t digits = remainder / divider;
        // These digits would be shifted out at the top, so the quotient does not fit.
        if (std::countl_zero(digits) < bitPos) return Saturated(positive);
        quotient += digits << bitPos;
        remainder = remainder % divider << 1;
    }

    // Drops the extra bit, rounding halves away from zero. For 1 / 3 the quotient is 2863311530,
    // which gives a raw 1431655765.
    const auto rounded = static_cast<std::int64_t>((quotient + 1) >> 1);
    return Fix64::FromRaw(positive ? rounded : -rounded);
}

// The remainder takes the sign of x: -7 % 3 is -1.
Fix64 operator%(Fix64 x, Fix64 y) {
    CheckDivisor(y);
    // The lowest value modulo -1 traps in hardware.
    return Fix64::FromRaw(y.rawValue == -1 ? 0 : x.rawValue % y.rawValue);
}

Fix64 Fix64::Ceiling(Fix64 x) {
    return x == Floor(x) ? x : Floor(x) + One;
}

Fix64 Fix64::Round(Fix64 x) {
    // The fraction counts up from `Floor`, for negative numbers too: -2.5 is -3 plus a half, and
    // as -3 is odd it rounds to -2.
    const std::int64_t fraction = x.rawValue & FractionMask;
    const bool odd = (x.rawValue & ONE) != 0;
    return fraction > Half || (fraction == Half && odd) ? Floor(x) + One : Floor(x);
}

Fix64 Fix64::Sqrt(Fix64 x) {
    if (x < 0) throw std::out_of_range("Negative value passed to Sqrt: x");
    std::uint64_t remainder = Magnitude(x);
    std::uint64_t root = 0;
    std::uint64_t bit = std::uint64_t{1} << 62;
    while (bit > remainder) bit >>= 2;
    ExtractRoot(remainder, root, bit);

    // The low 16 bits take a second pass. A remainder too large to shift gives up half a unit to the root first.
    if (remainder > FractionMask) {
        remainder = ((remainder - root) << 32) - Half;
        root = (root << 32) + Half;
    } else {
        remainder <<= 32;
        root <<= 32;
    }
    ExtractRoot(remainder, root, std::uint64_t{1} << 30);
    // The remainder exceeds the root exactly when the true root is more than half a unit above it.
    return FromRaw(static_cast<std::int64_t>(remainder > root ? root + 1 : root));
}

} // namespace Quorin
