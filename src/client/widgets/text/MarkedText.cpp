/*
 * Turns the tags of a stored text into coloured spans and finds the span that a click hits.
 * Displayed lets the subclass's Convert replace the tags one by one through Retag, then stores the
 * spans as character ranges for ItemAt. A click in a span's box goes on to OnItemClick, which
 * reports a term or opens a link. GetPosAtText stands apart and only measures.
 */
#include "client/widgets/text/MarkedText.h"

#include <fmt/format.h>

#include "client/shell/views/UIExt.h"
#include "engine/scene/Node.h"
#include "engine/system/System.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace Quorin {
namespace {

constexpr std::size_t Nowhere = std::string::npos;

std::string ColorTag(Color color) {
    return fmt::format("<color={}>", UIExt::ToHexString(color));
}

} // namespace

std::size_t MarkedText::Conversion::Retag(std::size_t begin, std::size_t inner, std::size_t innerEnd, std::size_t end,
                                          const std::string& front, const std::string& back, ItemInfo item) {
    // Maps a place in the old Result to the new one: from inner on it moves by the change of the
    // front tag, from end on by that of the back tag too. For "fire" in t tags at the start of the
    // text, inner is 3, innerEnd 7 and end 11. With a front of 16 bytes and a back of 9, the end
    // moves to 11 + 16 - 3 = 24, then to 24 + 9 - 4 = 29.
    const auto moved = [&](std::size_t place) {
        const std::size_t afterFront = place >= inner ? place + front.size() - (inner - begin) : place;
        return place >= end ? afterFront + back.size() - (end - innerEnd) : afterFront;
    };
    // Spans found earlier can lie behind this one, because each kind of tag is sought from the
    // start of the text.
    for (Span& span : spans) {
        span.Begin = moved(span.Begin);
        span.End = moved(span.End);
    }
    // The back goes first, since replacing the front would shift innerEnd.
    Result.replace(innerEnd, end - innerEnd, back).replace(begin, inner - begin, front);
    return spans.emplace_back(Span{std::move(item), begin, moved(end)}).End;
}

std::vector<MarkedText::ItemInfo> MarkedText::Conversion::Items() const {
    // Markup before the place is parsed away, so only drawn characters count. When "Deal " is
    // followed by a coloured "[fire]", the span runs from 5 to 11, brackets included.
    const auto charactersBefore = [this](std::size_t place) {
        return Utf8::Length(StyledText::Parse(std::string_view(Result).substr(0, place)).Plain);
    };
    std::vector<ItemInfo> items;
    for (const Span& span : spans)
        items.push_back({span.Item.type, span.Item.id, charactersBefore(span.Begin), charactersBefore(span.End)});
    return items;
}

std::string MarkedText::Displayed(const std::string& stored) {
    Conversion conversion(stored);
    Convert(conversion);
    itemlist = conversion.Items();
    return conversion.Result;
}

const std::vector<MarkedText::ItemInfo>& MarkedText::Items() {
    CharacterCount(); // Converts a text that has changed.
    return itemlist;
}

std::vector<Rect> MarkedText::Boxes(const ItemInfo& item) {
    return RangeRects(item.startIndex, item.endIndex - item.startIndex);
}

std::optional<MarkedText::ItemInfo> MarkedText::ItemAt(Vector2 point) {
    // Loops over a copy, since Displayed assigns itemlist anew whenever it runs. Where spans
    // overlap, the first in the list wins.
    for (const ItemInfo& item : std::vector(Items())) {
        for (const Rect& box : Boxes(item))
            if (box.Contains(point)) return item;
    }
    return std::nullopt;
}

bool MarkedText::IsHit(Vector2 point, const Rect& rect) const {
    // Measuring only fills the text's caches.
    return rect.Contains(point) && const_cast<MarkedText*>(this)->ItemAt(point);
}

void MarkedText::OnPointerClick(const PointerEvent& event) {
    if (const auto item = ItemAt(GetNode().ScreenToLocal(event.Position))) OnItemClick(*item);
}

void UISuperRichText::Convert(Conversion& conversion) const {
    const struct {
        const char* Type;
        std::string_view Front, Back;
        Quorin::Color Color;
    } kinds[] = {{"term", "<t>", "</t>", TermColor},
                 {"atk", "<atk>", "</atk>", ATKColor},
                 {"pow", "<pow>", "</pow>", POWColor},
                 {"chaos", "<chaos>", "</chaos>", ChaosColor}};
    // A reference, so each search sees the text as the last Retag left it.
    const std::string& marked = conversion.Result;
    for (const auto& kind : kinds) {
        for (std::size_t at = marked.find(kind.Front); at != Nowhere; at = marked.find(kind.Front, at)) {
            const std::size_t inner = at + kind.Front.size();
            const std::size_t innerEnd = marked.find(kind.Back, inner);
            // A front tag without its back stays in the text and ends the search for this kind;
            // the other kinds still get their turn.
            if (innerEnd == Nowhere) break;
            at = conversion.Retag(at, inner, innerEnd, innerEnd + kind.Back.size(), ColorTag(kind.Color) + "[",
                                  "]</color>", {kind.Type, marked.substr(inner, innerEnd - inner)});
        }
    }
}

void UISuperRichText::OnItemClick(const ItemInfo& item) {
    if (OnPointerExitTerm) OnPointerExitTerm(lastType, lastTerm);
    lastTerm = item.id;
    lastType = item.type;
    if (OnPointerEnterTerm) OnPointerEnterTerm(item.type, item.id);
}

void UIHyperlinkText::Convert(Conversion& conversion) const {
    constexpr std::string_view front = "<a href=", back = "</a>";
    const std::string& marked = conversion.Result;
    for (std::size_t at = marked.find(front); at != Nowhere; at = marked.find(front, at)) {
        const std::size_t link = at + front.size();
        const std::size_t linkEnd = marked.find('>', link);
        // Without a closing angle bracket linkEnd is npos, and a search from there fails too, so
        // the check below covers both cases.
        const std::size_t innerEnd = marked.find(back, linkEnd);
        if (innerEnd == Nowhere) break;
        at = conversion.Retag(at, linkEnd + 1, innerEnd, innerEnd + back.size(), ColorTag(LinkColor), "</color>",
                              {"link", marked.substr(link, linkEnd - link)});
    }
}

void UIHyperlinkText::OnItemClick(const ItemInfo& item) {
    System::Instance().OpenUrl(item.id);
}

Vector2 UIUtils::GetPosAtText(Text& text, int index) {
    const Affine toWorld = text.GetNode().LocalToWorld();
    if (index == -1) {
        // A full-width character is as wide as the font is large.
        const Rect end = text.CharacterRect(text.CharacterCount());
        return toWorld({end.Min.x + text.Style().Size * text.GetNode().UnitsPerPixel() / 2, end.Center().y});
    }
    // An index of 1 reads character 0, so the last valid index equals the character count.
    if (index < 1 || index > text.CharacterCount()) return {};
    return toWorld(text.CharacterRect(index - 1).Center());
}

} // namespace Quorin
