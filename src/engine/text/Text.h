#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Graphic.h"
#include "engine/text/TextBlock.h"

namespace Quorin {

/// A text, on a canvas or in the world. It wraps at the width that layout allows and asks for the height it needs.
/// "Characters" are the code points that are shown, so tags do not count.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}) : text(std::move(text)) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetNumber(long long value) { SetText(std::to_string(value)); }
    /// Shows the key's translation, and follows changes of language until the next `SetText`.
    void SetPhrase(std::string key);
    /// Looks up the phrase again.
    void Retranslate();

    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();

    int CharacterCount();
    /// Shows only the first so many, each where the whole text has it; none shows all. A new text shows all.
    void SetVisibleCharacters(std::optional<int> count) { visibleCharacters = count; }
    std::optional<int> VisibleCharacters() const { return visibleCharacters; }

    /// In the node's coordinates, as high as the line. `CharacterCount` gives the place just after the text.
    Rect CharacterRect(int character);
    /// One rectangle for each line that those characters are on.
    std::vector<Rect> RangeRects(int first, int count);

    void Draw(Painter& painter, const Rect& rect) override;

protected:
    /// What is shown for a text; a subclass can turn tags of its own into markup.
    virtual std::string Displayed(const std::string& stored) { return stored; }
    /// Has `Displayed` asked again.
    void Reset();
    std::optional<Vector2> ContentSize(float maxWidth) override;

private:
    struct Placement {
        std::shared_ptr<TextBlock> Block;
        /// From the block's coordinates to the node's.
        Affine Transform;
    };

    const std::shared_ptr<TextBlock>& BlockFor(float width);
    const Placement& PlaceIn(const Rect& rect);
    float InkScaleFor(float shownScale, const TextBlock& block);

    std::string text;
    std::optional<std::string> phrase;
    TextStyle style;
    std::optional<int> visibleCharacters;

    std::string displayed;
    std::shared_ptr<TextBlock> unwrapped;
    std::shared_ptr<TextBlock> wrapped;
    Placement placement;
    Rect placedIn;

    float inkScale = 0;
    float lastShownScale = 0;
    std::int64_t lastDrawnFrame = 0;
};

} // namespace Quorin
