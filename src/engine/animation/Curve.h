#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace Quorin {

template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    /// How the value arrives here from the key before.
    Quorin::Ease Ease = Ease::InOutSine;
};

/// Keys in order of time.
template <class T>
using Curve = std::vector<Keyframe<T>>;

/// The first and last values hold before and after their keys. `fallback` is the value of a curve without any.
template <class T>
T Sample(const Curve<T>& curve, float time, T fallback = {}) {
    if (curve.empty()) return fallback;
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe<T>::Time);
    if (next == curve.begin()) return next->Value;
    const auto& previous = *(next - 1);
    if (next == curve.end()) return previous.Value;
    return Lerp(previous.Value, next->Value, Eased(next->Ease, (time - previous.Time) / (next->Time - previous.Time)));
}

} // namespace Quorin
