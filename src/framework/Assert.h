#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quorin::FC {

/// Throws a `std::runtime_error` with exactly `message` unless the condition holds. Active in every build.
inline void Assert(bool condition, std::string_view message) {
    if (!condition) throw std::runtime_error(std::string(message));
}

/// The same, for a message that is only worth building on failure.
template <std::invocable Message>
void Assert(bool condition, Message&& message) {
    if (!condition) throw std::runtime_error(message());
}

} // namespace Quorin::FC
