#pragma once

#include <string>
#include <string_view>

/// Characters here are code points.
namespace Quorin::Utf8 {

int Length(std::string_view text);
/// The byte at which that character starts; the size of the text if it has too few.
std::size_t Offset(std::string_view text, int character);
/// Replaces malformed bytes and NULs with U+FFFD.
std::string Printable(std::string_view text);

} // namespace Quorin::Utf8
