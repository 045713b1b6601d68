/*
 * Counts and locates code points by the bytes that start them, and makes text valid UTF-8.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace Quorin::Utf8 {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

} // namespace

int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::size_t Offset(std::string_view text, int character) {
    // In "aé", character 1 starts at byte 1, and character 2 gives the size, 3. Negatives give 0.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && character-- <= 0) return i;
    return text.size();
}

std::string Printable(std::string_view text) {
    // An empty view may hold a null pointer.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    return valid.get();
}

} // namespace Quorin::Utf8
