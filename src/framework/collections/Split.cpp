/*
 * Splits text into pieces at separator characters and, for int lists, parses every piece strictly.
 * One bad piece throws, so no partial list is returned.
 */
#include "framework/collections/Split.h"

#include <charconv>
#include <stdexcept>

#include "framework/Utf8.h"
#include "framework/collections/Reshape.h"

namespace Quorin::FC {
namespace {

int ParsePiece(const std::string& piece) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    std::string_view digits = piece;
    // For a piece of nothing but white space the search gives `npos`, clamped here to the size.
    // The next line then wraps `npos + 1` to 0, and the empty rest fails to parse.
    digits.remove_prefix(std::min(digits.find_first_not_of(WhiteSpace), digits.size()));
    digits = digits.substr(0, digits.find_last_not_of(WhiteSpace) + 1);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus so that it is refused, not read
    // as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The second test refuses trailing text such as "12a"; a number too large for an int sets
    // `error`.
    if (error != std::errc() || stop != digits.data() + digits.size()) {
        throw std::invalid_argument("not an integer: \"" + piece + "\"");
    }
    return value;
}

} // namespace

std::vector<std::string> StringToStringList(std::string_view s, std::string_view separators) {
    if (s.empty()) return {};
    // Starts with one open piece and each separator opens another, so "a,b," gives "a", "b" and
    // "".
    std::vector<std::string> pieces(1);
    // By characters rather than bytes, so that a separator need not be ASCII.
    for (std::size_t position = 0; position < s.size();) {
        const std::size_t start = position;
        Utf8::Next(s, position);
        const std::string_view character = s.substr(start, position - start);
        if (separators.find(character) != std::string_view::npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

// Empty pieces are kept by the split, so "1,,2" throws, while an empty text gives an empty list.
std::vector<int> StringToIntList(std::string_view s, std::string_view separators) {
    return Map(StringToStringList(s, separators), ParsePiece);
}

} // namespace Quorin::FC
