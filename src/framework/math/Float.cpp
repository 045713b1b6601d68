/*
 * Defines the constants and lookup tables of `Float`, along with its text form. All of them are
 * constinit, so they are computed during compilation and can be used by other static initialisers
 * in whatever order those run.
 */
#include "framework/math/Float.h"

#include <limits>

#include <fmt/format.h>

namespace Quorin {

// 0.001: the place count restores the leading zeros that an integer cannot hold. Without it this
// would be 0.1.
constinit const Float Float::EPSILON = New(0, 1, 3);
constinit const Float Float::E = New(2, 7182818);
constinit const Float Float::LOG_E_10 = New(2, 3025851);
constinit const Float Float::PI = New(3, 1415926);
constinit const Float Float::Half_PI = New(1, 5707963);
constinit const Float Float::Two_PI = New(6, 2831853);
constinit const Float Float::Inv_Two_Pi = New(0, 1591550);
constinit const Float Float::SQUARD_PI = New(9, 8696044);
constinit const Float Float::DEGS_PER_RAD = New(57, 2957796);
constinit const Float Float::RADS_PER_DEG = New(0, 1745329, 8);
constinit const Float Float::FAST_SIN_MAGIC_NUMER = New(0, 255);
constinit const Float Float::FAST_SIN_MAGIC_B = New(1, 2732395);
// Negated afterwards, because `New` adds the fraction upwards from its whole part.
constinit const Float Float::FAST_SIN_MAGIC_C = -New(0, 4052847);
constinit const Float Float::zero = Float(fixed_zero_number);
constinit const Float Float::unit = Float(fixed_unit_number);
constinit const Float Float::maximum = Float(std::numeric_limits<std::int64_t>::max());
// The negated maximum, not the lowest 64-bit value, so that negating either bound gives the other.
constinit const Float Float::minimum = Float(-std::numeric_limits<std::int64_t>::max());
constinit const Float Float::inverse_1_2 = New(0, 5);
constinit const Float Float::inverse_1_3 = New(0, 3333333);
constinit const Float Float::inverse_1_4 = New(0, 25);
constinit const Float Float::inverse_1_5 = New(0, 2);
constinit const Float Float::inverse_1_6 = New(0, 1666667);
constinit const Float Float::inverse_1_7 = New(0, 1428571);
constinit const Float Float::inverse_1_8 = New(0, 125);
constinit const Float Float::inverse_1_9 = New(0, 1111111);
constinit const Float Float::DECIMAL_DOT_1 = New(0, 1);
constinit const Float Float::DECIMAL_DOT_2 = New(0, 1, 2);
constinit const Float Float::DECIMAL_DOT_3 = New(0, 1, 3);
constinit const Float Float::DECIMAL_DOT_4 = New(0, 1, 4);

// Entry i holds the arc tangent of i + 1, except the last, which is that of 100.
constinit const std::array<Float, 11> Float::AtanTable = {
    New(0, 7853982), New(1, 1071487), New(1, 2490458), New(1, 3258177), New(1, 3734008), New(1, 4056476),
    New(1, 4288993), New(1, 4464413), New(1, 4601391), New(1, 4711277), New(1, 5607967)};

// Entry i holds e to the power i + 1. Two entries state 7 places because their fractions start
// with a zero: 855369 stands for .0855369.
constinit const std::array<Float, 10> Float::ExpTable = {
    New(2, 7182818),   New(7, 3890561),    New(20, 855369, 7), New(54, 5981500),     New(148, 4131591),
    New(403, 4287935), New(1096, 6331584), New(2980, 9579870), New(8103, 839276, 7), New(22026, 4657948)};

std::string Float::ToString() const {
    // Goes through float, so about seven digits are significant, and large numbers print with an
    // exponent.
    return fmt::format("{:.7G}", static_cast<float>(value) / static_cast<float>(fixed_unit_number));
}

} // namespace Quorin
