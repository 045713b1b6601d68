/*
 * Pairs two fixed-point coordinates with the arithmetic on them. Sums, differences and scaling
 * work per axis and return a new vector, while the product of two vectors is a scalar on which the
 * length functions are built. `Normalize` is the one method that changes its vector in place.
 */
#pragma once

#include <algorithm>
#include <concepts>

#include "framework/math/Fix64.h"

namespace Quorin {

/// A point or direction in fixed point.
struct Vec2 {
    Fix64 x;
    Fix64 y;

    // Defined below the struct, because a constant of type `Vec2` needs the complete type.
    static const Vec2 Zero, Left, Right, Up, Down;

    constexpr Vec2() = default;
    constexpr Vec2(Fix64 vx, Fix64 vy) : x(vx), y(vy) {}

    /// A template, so that ints take the exact constructor above.
    template <std::same_as<float> T>
    Vec2(T vx, T vy) : x(vx), y(vy) {}

    Fix64 Length2() const { return *this * *this; }
    Fix64 Length() const { return Fix64::Sqrt(Length2()); }
    Fix64 MaxAbsXOrY() const { return std::max(Fix64::Abs(x), Fix64::Abs(y)); }
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    Vec2 PerpendicularL() const { return {-y, x}; }
    // Positive when `v` lies counter-clockwise of this vector: (1, 0) with (0, 1) gives 1.
    Fix64 Cross(Vec2 v) const { return x * v.y - y * v.x; }

    /// A vector without length becomes `Right`.
    void Normalize() {
        // The test is on the computed length, so components whose squares round to zero also count
        // as no length.
        const Fix64 length = Length();
        *this = length == 0 ? Right : *this / length;
    }

    // A constant keeps the rule that equal vectors hash alike, at the price of telling none apart.
    static constexpr int GetHashCode() { return 0; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend Vec2 operator*(Vec2 v, Fix64 scale) { return {v.x * scale, v.y * scale}; }
    friend Vec2 operator*(Fix64 scale, Vec2 v) { return v * scale; }
    friend Vec2 operator/(Vec2 v, Fix64 divisor) { return {v.x / divisor, v.y / divisor}; }

    /// The dot product.
    friend Fix64 operator*(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

inline constexpr Vec2 Vec2::Zero{0, 0};
inline constexpr Vec2 Vec2::Left{-1, 0};
inline constexpr Vec2 Vec2::Right{1, 0};
inline constexpr Vec2 Vec2::Up{0, 1};
inline constexpr Vec2 Vec2::Down{0, -1};

} // namespace Quorin
