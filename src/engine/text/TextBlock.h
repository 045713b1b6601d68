#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace Quorin {

/// A text broken into lines. Lengths are reference pixels from its top left corner, so its lines lie below y = 0.
class TextBlock {
public:
    /// The shaping library's context; see `Typesetter`.
    struct Fonts;

    struct Line {
        Rect Area;
        float Baseline;
        int FirstCharacter;
    };

    struct Ink {
        /// Texels per reference pixel.
        float Scale = 1;
        Color Fill;
        float Outline = 0;
        Color OutlineColor;

        bool operator==(const Ink&) const = default;
    };
    struct Picture {
        TextBlock::Ink Ink;
        TextureRef Texture;
        /// Texels around the block, for the outline and for letters that overhang.
        float Margin = 0;
    };

    TextBlock(const Fonts& fonts, const StyledText& text, const TextStyle& style, float wrapWidth);
    ~TextBlock();

    Vector2 Size() const { return size; }
    float WrapWidth() const { return wrapWidth; }
    /// At least one.
    const std::vector<Line>& Lines() const { return lines; }
    const Line& LineOf(int character) const;
    /// Whether a word too long for the width had to be broken between two of its letters.
    bool BreaksWords() const { return breaksWords; }

    int CharacterCount() const { return characterCount; }
    /// As high as its line. From `CharacterCount` on, an empty rectangle at the end of the text.
    Rect CharacterRect(int character) const;

    /// Keeps the last few pictures.
    Picture Paint(const Ink& ink);

private:
    struct Shaped;

    void PlaceLines(const StyledText& text, const TextStyle& style);
    Picture Rasterize(const Ink& ink) const;

    std::unique_ptr<Shaped> shaped;
    std::vector<Line> lines;
    std::vector<Picture> pictures;
    Vector2 size;
    float wrapWidth;
    float overhang = 0;
    int characterCount;
    bool breaksWords = false;
};

} // namespace Quorin
