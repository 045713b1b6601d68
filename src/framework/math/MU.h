#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/math/Vec2.h"

/// Clamps, distances and area tests for the grid.
namespace Quorin::MU {

/// The lower bound is tested first, so unlike `std::clamp` crossed bounds are allowed.
constexpr int Clamp(int v, int min, int max) {
    return v < min ? min : v > max ? max : v;
}

/// Clamps that exclude both bounds, the lower one and the upper one.
constexpr int ClampLR(int v, int min, int max) {
    return Clamp(v, min + 1, max - 1);
}
constexpr int ClampR(int v, int min, int max) {
    return Clamp(v, min + 1, max);
}
constexpr int ClampL(int v, int min, int max) {
    return Clamp(v, min, max - 1);
}

constexpr int SetMin(int v, int min) {
    return v < min ? min : v;
}
constexpr float SetMin(float v, float min) {
    return v < min ? min : v;
}

Fix64 ManhattanDist(Vec2 v1, Vec2 v2);
int ManhattanDist(int v1x, int v1y, int v2x, int v2y);

/// Width and height count cells, and both `min` and `max` lie inside.
bool InRect(Fix64 x, Fix64 y, Fix64 left, Fix64 top, Fix64 width, Fix64 height);
bool InRect(Vec2 v, Vec2 min, Vec2 max);
inline bool InRect(Vec2 v, Vec2 max) {
    return InRect(v, Vec2::Zero, max);
}

/// The direction of (x, y) in degrees.
Fix64 v2Degree(Fix64 y, Fix64 x);

/// Whether a circle meets a fan. `fanDir` is in degrees from the y axis towards the x axis.
bool IsFunOverlappedCircle(Vec2 circleCenter, Fix64 circleR, Vec2 fanCenter, Fix64 fanR, Fix64 fanDir, Fix64 fanAngle);

/// Reflects a point that has left the rectangle, once on each axis.
void MirroClamp(Vec2& v, Vec2 min, Vec2 max);
inline void MirroClamp(Vec2& v, Vec2 max) {
    MirroClamp(v, Vec2::Zero, max);
}

/// Reports the array, then each with one element removed, then with two, down to the empty one. A sub-array comes once
/// for every order of removal, so the walk is factorial unless the condition ends it.
template <class T, class Visitor>
void FullPermuation(const std::vector<T>& fullArr, Visitor&& onSubArr,
                    const std::function<bool()>& continueCondition = {}) {
    std::deque<std::vector<T>> queue;
    queue.push_back(fullArr);
    for (; !queue.empty() && (!continueCondition || continueCondition()); queue.pop_front()) {
        const std::vector<T>& current = queue.front();
        onSubArr(current);
        for (std::ptrdiff_t k = 0; k < std::ssize(current); ++k) {
            std::vector<T>& shorter = queue.emplace_back(current);
            shorter.erase(shorter.begin() + k);
        }
    }
}

} // namespace Quorin::MU
