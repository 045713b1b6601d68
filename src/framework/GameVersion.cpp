/*
 * Compares versions part by part; `Higher` checks for exactly two dots first, so that `Numbers`
 * can count on three parts.
 */
#include "framework/GameVersion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <string>

namespace Quorin::GameVersion {
namespace {

bool HasThreeParts(std::string_view version) {
    return std::ranges::count(version, '.') == 2;
}

std::array<int, 3> Numbers(std::string_view version) {
    std::array<int, 3> numbers{};
    std::size_t start = 0;
    for (int& number : numbers) {
        // Behind the last part `find` gives npos, and `substr` cuts the excessive length to what
        // is left. For "1.8.2" `start` is 0, 2, then 4.
        const std::string_view part = version.substr(start, version.find('.', start) - start);
        const char* end = part.data() + part.size();
        const auto parsed = std::from_chars(part.data(), end, number);
        // Empty parts, trailing characters as in "2b" and numbers too large for an int all fail
        // here.
        if (parsed.ec != std::errc() || parsed.ptr != end) {
            throw std::invalid_argument("invalid version: " + std::string(version));
        }
        start += part.size() + 1;
    }
    return numbers;
}

} // namespace

bool Higher(std::string_view first, std::string_view second) {
    if (!HasThreeParts(first) || !HasThreeParts(second)) return false;
    return std::ranges::equal(Numbers(first), Numbers(second), std::greater_equal<>());
}

} // namespace Quorin::GameVersion
