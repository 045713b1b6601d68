/*
 * Reads cell text as numbers, trimmed views and lists. The number readers share one template that
 * trims, takes the sign and demands that the whole text be used up. `TryInt` and `TryNumber` give
 * nothing on failure, and `Int` turns that into an exception.
 */
#include "data/reader/Cells.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "framework/collections/Split.h"

namespace Quorin::Cells {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped: "+5" gives 5. "+-5" keeps its plus and
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12x" gives 12 without an error but stops short of the end. Empty
    // text and an overflowing integer are errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text) {
    // By hand: `find_first_not_of` asks `memchr` about every byte it passes.
    const auto isSpace = [](char letter) {
        return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\v' || letter == '\f' || letter == '\r';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> TryInt(std::string_view text) {
    return TryParse<int>(text);
}

int Int(std::string_view text) {
    if (const auto value = TryInt(text)) return *value;
    throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
}

std::optional<double> TryNumber(std::string_view text) {
    const auto value = TryParse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> List(std::string_view cell) {
    return FC::StringToStringList(cell, "&");
}

std::vector<int> IntList(std::string_view cell) {
    return FC::StringToIntList(cell, "&");
}

} // namespace Quorin::Cells
