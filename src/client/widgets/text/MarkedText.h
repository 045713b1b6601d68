#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/text/Text.h"

namespace Quorin {

/// A text with tags of its own, whose spans are coloured and can be clicked. The stored text keeps the tags.
class MarkedText : public Text, public IPressHandler {
public:
    struct ItemInfo {
        std::string type;
        std::string id;
        /// Of the characters that are drawn; the end is one past the last.
        int startIndex = 0;
        int endIndex = 0;
    };

    const std::vector<ItemInfo>& Items();
    /// In the node's coordinates, one for each line that the span is on.
    std::vector<Rect> Boxes(const ItemInfo& item);

    /// Only the spans catch the pointer, so a click beside them reaches whatever the text lies on.
    bool IsHit(Vector2 point, const Rect& rect) const override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// Rewrites a text span by span, and keeps track of where each ends up.
    class Conversion {
    public:
        explicit Conversion(std::string text) : Result(std::move(text)) {}
        /// Replaces the tags around `Result[inner, innerEnd)`, which begin at `begin` and end at `end`.
        /// Gives the place after the span.
        std::size_t Retag(std::size_t begin, std::size_t inner, std::size_t innerEnd, std::size_t end,
                          const std::string& front, const std::string& back, ItemInfo item);
        std::vector<ItemInfo> Items() const;

        std::string Result;

    private:
        struct Span {
            ItemInfo Item;
            std::size_t Begin, End;
        };
        std::vector<Span> spans;
    };

    virtual void Convert(Conversion& conversion) const = 0;
    virtual void OnItemClick(const ItemInfo& item) = 0;

private:
    std::string Displayed(const std::string& stored) final;
    std::optional<ItemInfo> ItemAt(Vector2 point);

    std::vector<ItemInfo> itemlist;
};

/// Shows `<t>`, `<atk>`, `<pow>` and `<chaos>` spans in brackets, each kind in its colour.
class UISuperRichText final : public MarkedText {
public:
    Quorin::Color TermColor = Quorin::Color::Hex(0xCB0602);
    Quorin::Color ATKColor = Quorin::Color::Hex(0xF23010);
    Quorin::Color POWColor = Quorin::Color::Hex(0x751AC9);
    Quorin::Color ChaosColor = Quorin::Color::Hex(0xFF7A19);

    /// The type is "term", "atk", "pow" or "chaos", and the ID is the text between the tags.
    using TermCallback = std::function<void(const std::string& type, const std::string& id)>;
    TermCallback OnPointerEnterTerm;
    /// Told of the span that was clicked before, just ahead of `OnPointerEnterTerm`; at first with empty texts.
    TermCallback OnPointerExitTerm;

private:
    void Convert(Conversion& conversion) const override;
    void OnItemClick(const ItemInfo& item) override;

    std::string lastTerm;
    std::string lastType;
};

/// Opens `<a href=address>text</a>` in the browser. The ID of an item is its address.
class UIHyperlinkText final : public MarkedText {
public:
    Quorin::Color LinkColor = Quorin::Color::Hex(0xF23010);

private:
    void Convert(Conversion& conversion) const override;
    void OnItemClick(const ItemInfo& item) override;
};

namespace UIUtils {
/// The world position of the middle of the `index`th character, counted from 1. -1 asks for the place of one more
/// character after the text. Zero where there is no such character.
Vector2 GetPosAtText(Text& text, int index);
} // namespace UIUtils

} // namespace Quorin
