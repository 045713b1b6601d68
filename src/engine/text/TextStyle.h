#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Layout.h"

namespace Quorin {

enum class FontWeight { Regular = 400, Medium = 500, Bold = 700, ExtraBold = 800 };

/// Lengths are in reference pixels, in the world too.
struct TextStyle {
    float Size = 26;
    FontWeight Weight = FontWeight::Medium;
    bool Italic = false;
    /// In multiples of the size, whatever the font, so that a layout holds in every language.
    float LineHeight = 1.25f;
    Alignment AlignX = Alignment::Start;
    Alignment AlignY = Alignment::Center;
    bool Wrap = true;
    /// Draws the text smaller where it would not fit its rectangle.
    bool Shrink = false;
    /// See `StyledText`. Switch it off for what the player typed.
    bool Markup = true;
    /// How far the outline reaches beyond the letters. It takes no room in layout.
    float Outline = 0;
    Color OutlineColor = Color::Black;
};

} // namespace Quorin
