#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quorin::Md5Utils {

/// The digest's 16 bytes in decimal, with neither padding nor separators.
std::string MD5(std::string_view text);

/// The digest as 32 lower-case hexadecimal digits.
std::string MD5Hex(std::string_view text);
std::string MD5Hex(std::span<const std::uint8_t> bytes);

} // namespace Quorin::Md5Utils
