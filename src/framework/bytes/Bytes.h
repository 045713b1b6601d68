#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quorin {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The count that stands for a string or an array that is absent, as opposed to empty.
inline constexpr int AbsentCount = -1;

} // namespace Quorin
