#pragma once

#include <cmath>

namespace Quorin {

/// A point, a size or a direction. Everywhere in the engine x runs to the right and y upwards.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
};

constexpr float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `t` is not clamped, so that eases may overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    constexpr bool operator==(const Insets&) const = default;
    constexpr Insets operator*(float factor) const {
        return {Left * factor, Top * factor, Right * factor, Bottom * factor};
    }
    /// The width and the height that they take away.
    constexpr Vector2 Total() const { return {Left + Right, Top + Bottom}; }
};

struct Rect {
    Vector2 Min;
    Vector2 Max;

    static constexpr Rect At(Vector2 min, Vector2 size) { return {min, min + size}; }
    static constexpr Rect Around(Vector2 center, Vector2 size) { return At(center - size / 2, size); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vector2 Size() const { return Max - Min; }
    constexpr float Width() const { return Max.x - Min.x; }
    constexpr float Height() const { return Max.y - Min.y; }
    constexpr Vector2 Center() const { return (Min + Max) / 2; }
    constexpr bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    /// (0, 0) gives `Min` and (1, 1) gives `Max`.
    constexpr Vector2 PointAt(Vector2 fraction) const { return Min + Size() * fraction; }
    /// The inverse of `PointAt`; 0 along an axis without extent.
    Vector2 FractionOf(Vector2 point) const;

    constexpr bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    constexpr Rect Inset(Insets by) const {
        return {Min + Vector2{by.Left, by.Bottom}, Max - Vector2{by.Right, by.Top}};
    }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
};

/// How much of `rect` the triangle covers, in either winding.
float CoveredArea(Vector2 a, Vector2 b, Vector2 c, const Rect& rect);

/// A linear map followed by a shift.
struct Affine {
    Vector2 XAxis{1, 0};
    Vector2 YAxis{0, 1};
    Vector2 Origin;

    /// Scales, turns anticlockwise, then shifts.
    static Affine Of(Vector2 position, float degrees = 0, Vector2 scale = {1, 1});

    constexpr Vector2 Direction(Vector2 direction) const { return XAxis * direction.x + YAxis * direction.y; }
    constexpr Vector2 operator()(Vector2 point) const { return Direction(point) + Origin; }
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.XAxis), Direction(inner.YAxis), (*this)(inner.Origin)};
    }

    constexpr float Determinant() const { return Cross(XAxis, YAxis); }
    /// A map that flattens the plane has no inverse, and gives one that sends everything to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

} // namespace Quorin
