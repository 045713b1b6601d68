/*
 * Turns markup such as "<b>" or "<size=20>" into plain text and a list of styled spans, given as
 * offsets into that text. Parse walks the markup once and offers each stretch from "<" to the next
 * ">" to applyTag, which asks StyleOf about opening tags. What neither accepts stays in the text
 * as written. Spans are listed in the order they open, and get their End when they are closed.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Quorin {
namespace {

constexpr float LargestSize = 500;

std::optional<StyledText::Style> StyleOf(std::string_view name, std::string_view value) {
    // Quotes are optional. The length test keeps a single quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "b" && value.empty()) return StyledText::Bold{};
    if (name == "i" && value.empty()) return StyledText::Italic{};
    if (name == "color")
        if (const auto color = Color::Parse(value)) return *color;
    if (name == "size") {
        // Stays 0 if no number can be read, and so fails the range test below.
        float pixels = 0;
        std::from_chars(value.data(), value.data() + value.size(), pixels);
        if (pixels >= 1 && pixels <= LargestSize) return StyledText::Size{pixels};
    }
    return std::nullopt;
}

} // namespace

StyledText StyledText::Parse(std::string_view markup) {
    struct OpenTag {
        std::string_view Name;
        // An index, since a pointer would not survive the growth of Spans.
        std::size_t Span;
    };
    StyledText text;
    std::vector<OpenTag> open;

    const auto applyTag = [&](std::string_view tag) {
        if (tag.starts_with('/')) {
            // Searched from the innermost tag outwards. Tags need not nest: in "<b><i>x</b>y" the
            // italic span runs on over "y".
            const auto match = std::ranges::find(open.rbegin(), open.rend(), tag.substr(1), &OpenTag::Name);
            if (match == open.rend()) return false;
            text.Spans[match->Span].End = text.Plain.size();
            // A reverse iterator's base lies one element further on, so the base of the next one
            // points at the match itself.
            open.erase(std::next(match).base());
            return true;
        }
        const std::string_view name = tag.substr(0, tag.find('='));
        // The limit is for tags without "=": for "b" it gives 1 rather than 2, and substr returns
        // an empty value instead of throwing.
        const auto style = StyleOf(name, tag.substr(std::min(tag.size(), name.size() + 1)));
        if (!style) return false;
        open.push_back({name, text.Spans.size()});
        text.Spans.push_back({text.Plain.size(), 0, *style});
        return true;
    };

    // After a refused tag only the "<" is copied, and the scan goes on right behind it. In "<x<b>"
    // the bold tag is still found.
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::size_t close = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos && applyTag(markup.substr(i + 1, close - i - 1)))
            i = close;
        else
            text.Plain += markup[i];
    }
    // Tags left open reach to the end of the text.
    for (const OpenTag& tag : open) text.Spans[tag.Span].End = text.Plain.size();
    return text;
}

} // namespace Quorin
