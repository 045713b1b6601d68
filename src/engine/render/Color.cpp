/*
 * Turns text into a colour: an exact, case-sensitive name first, then "#" with hexadecimal digits,
 * and nullopt for anything else.
 */
#include "engine/render/Color.h"

#include <charconv>
#include <utility>

namespace Quorin {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> names[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xff0000},   {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}};
    for (const auto& [name, rgb] : names)
        if (text == name) return Hex(rgb);

    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // One digit a channel up to four digits, so "#f80" gives 15/15, 8/15 and 0/15; the check below
    // leaves only 3, 4, 6 or 8.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Quorin
