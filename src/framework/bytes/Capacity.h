#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace Quorin {

/// The size of a buffer's storage once it can hold `needed` bytes: exact at first, then doubled as often as it takes.
inline std::size_t GrownCapacity(std::size_t capacity, std::size_t needed) {
    if (needed > std::numeric_limits<int>::max()) throw std::length_error("buffer is too large");
    if (capacity == 0) return needed;
    while (capacity < needed) capacity *= 2;
    return capacity;
}

} // namespace Quorin
