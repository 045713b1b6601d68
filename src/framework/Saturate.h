#pragma once

#include <concepts>
#include <limits>

namespace Quorin {

/// Truncates towards zero. Unlike a cast it is defined everywhere: too large a value gives the nearest limit, NaN 0.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer SaturateToInt(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0; // NOLINT(misc-redundant-expression): NaN; std::isnan is not constexpr
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

} // namespace Quorin
