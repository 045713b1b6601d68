/*
 * Turns a string and a style into broken lines, places them in a rectangle and draws their picture
 * there. Measuring, character queries and drawing get their lines from `BlockFor`, which keeps one
 * unwrapped and one wrapped block, while `PlaceIn` keeps the last position. A change of text or
 * style has to go through `Reset`, which drops these and asks for a new layout. Coordinates pass
 * from the block's reference pixels through the placement to the node, and from there to the
 * screen, with y pointing up.
 */
#include "engine/text/Text.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typesetter.h"

namespace Quorin {
namespace {

constexpr float SmallestShrink = 0.5f;
constexpr float ShrinkStep = 0.05f;
constexpr float LongestPicture = 7000;

bool Near(float a, float b) {
    return std::abs(a - b) <= 0.002f * std::max(a, b);
}

/// Moves a picture that is drawn texel for pixel onto whole pixels, where it is sharpest.
void SnapToPixels(Affine& transform) {
    if (transform.XAxis.y != 0 || !Near(transform.XAxis.x, 1) || !Near(transform.YAxis.y, 1)) return;
    transform = Affine::Of({std::round(transform.Origin.x), std::round(transform.Origin.y)});
}

} // namespace

// Ends the phrase and shows the whole text again even if the string is the same; only the blocks
// survive then.
void Text::SetText(std::string value) {
    phrase.reset();
    visibleCharacters.reset();
    if (value == text) return;
    text = std::move(value);
    Reset();
}

void Text::SetPhrase(std::string key) {
    const auto& translate = Typesetter::Instance().Translate;
    // `SetText` clears `phrase`, so the key is stored after it.
    SetText(translate ? translate(key) : key);
    phrase = std::move(key);
}

void Text::Retranslate() {
    if (phrase) SetPhrase(*phrase);
}

TextStyle& Text::EditStyle() {
    // Drops the blocks before the caller writes, so changes must be made before the text is next
    // measured or drawn.
    Reset();
    return style;
}

void Text::Reset() {
    unwrapped = wrapped = placement.Block = nullptr;
    if (IsOnNode()) GetNode().InvalidateLayout();
}

int Text::CharacterCount() {
    return BlockFor(Unbounded)->CharacterCount();
}

Rect Text::CharacterRect(int character) {
    const Placement& placed = PlaceIn(GetNode().LocalRect());
    return placed.Transform.Bounds(placed.Block->CharacterRect(character));
}

std::vector<Rect> Text::RangeRects(int first, int count) {
    std::vector<Rect> rects;
    // The count is cut to what is left before it is added, so a huge one can't overflow. With 10
    // characters, first -2 and count 5 give an end of 3: characters 0 to 2.
    const int end = first + std::min(count, CharacterCount() - first);
    for (int character = std::max(first, 0); character < end; ++character) {
        const Rect rect = CharacterRect(character);
        if (!rects.empty() && rect.Center().y > rects.back().Min.y)
            rects.back() = rects.back().Union(rect);
        else
            rects.push_back(rect);
    }
    return rects;
}

std::optional<Vector2> Text::ContentSize(float maxWidth) {
    const float units = GetNode().UnitsPerPixel();
    const Vector2 size = BlockFor(maxWidth / units)->Size() * units;
    // A shrinking text asks for no more than the width on offer, since `PlaceIn` makes it smaller.
    return Vector2{style.Shrink ? std::min(size.x, maxWidth) : size.x, size.y};
}

const std::shared_ptr<TextBlock>& Text::BlockFor(float width) {
    if (!unwrapped) {
        displayed = Displayed(text);
        unwrapped = Typesetter::Instance().Set(displayed, style);
    }
    // A node that fits its text hands back the measured width, give or take rounding, and must get the same lines.
    constexpr float slack = 1;
    if (!style.Wrap || unwrapped->Size().x <= width + slack) return unwrapped;
    width = std::max(width, style.Size);
    // Lines set for one width serve others that would break alike: a block wrapped at 300 whose
    // widest line is 280 holds from 279 to 301.
    if (!wrapped || wrapped->Size().x > width + slack || wrapped->WrapWidth() < width - slack)
        wrapped = Typesetter::Instance().Set(displayed, style, width);
    return wrapped;
}

const Text::Placement& Text::PlaceIn(const Rect& rect) {
    if (placement.Block && placedIn == rect) return placement;
    placedIn = rect;

    const float units = GetNode().UnitsPerPixel();
    const Vector2 room = rect.Size() / units;
    float shrink = 1;
    // A word broken in two overflows as much as one that sticks out.
    const auto overflows = [&] {
        // Shrinking leaves room for longer lines: at 0.5, a room 200 pixels wide is wrapped at 400
        // and drawn at half size.
        const TextBlock& block = *BlockFor(room.x / shrink);
        const Vector2 excess = block.Size() * shrink - room;
        return excess.x > 1 || excess.y > 1 || block.BreaksWords();
    };
    while (style.Shrink && shrink > SmallestShrink && overflows()) shrink -= ShrinkStep;

    placement.Block = BlockFor(room.x / shrink);
    const Vector2 spare = rect.Size() - placement.Block->Size() * (shrink * units);
    const Vector2 topLeft{rect.Min.x + spare.x * ShareBefore(style.AlignX),
                          rect.Max.y - spare.y * ShareBefore(style.AlignY)};
    placement.Transform = Affine::Of(topLeft, 0, Vector2{shrink, shrink} * units);
    return placement;
}

/// Painting is slow, so a text whose scale is being animated stretches its picture until the scale has settled.
float Text::InkScaleFor(float shownScale, const TextBlock& block) {
    const Scene& scene = Scene::Instance();
    const bool drawnBefore =
        std::exchange(lastDrawnFrame, scene.FrameCount()) + 1 == scene.FrameCount() && inkScale > 0;
    const bool settled = std::exchange(lastShownScale, shownScale) == shownScale;
    // With a usual scale of 1, a new text shown at 1, 1.2, 1.4 and 1.4 in successive frames keeps
    // its first picture until the second 1.4.
    if (settled && !Near(inkScale, shownScale)) {
        inkScale = shownScale;
    } else if (!drawnBefore) {
        const float usualScale = scene.ScreenSize().y / ReferenceSize.y;
        inkScale = shownScale < usualScale / 2 ? usualScale : shownScale;
    }
    // A block 10000 long is painted at 0.7 at most; the 100 keeps an empty one from dividing by
    // zero.
    return std::min(inkScale, LongestPicture / std::max({block.Size().x, block.Size().y, 100.0f}));
}

void Text::Draw(Painter& painter, const Rect& rect) {
    const Placement& placed = PlaceIn(rect);
    TextBlock& block = *placed.Block;
    const int shown = std::min(visibleCharacters.value_or(block.CharacterCount()), block.CharacterCount());
    const Affine toScreen = painter.Transform * placed.Transform;
    const Rect reach = Rect::At({0, -block.Size().y}, block.Size()).Inset(-style.Size);
    if (shown <= 0 || Color.a <= 0 || toScreen.Bounds(reach).Intersection(painter.Clip.Inside).Empty()) return;

    const float scale = InkScaleFor(std::max(toScreen.XAxis.Length(), toScreen.YAxis.Length()), block);
    // Opacity is left out of the picture and applied to the quad, so a fade needs no new painting.
    const TextBlock::Picture picture = block.Paint({scale, Color.WithAlpha(1), style.Outline, style.OutlineColor});
    const Vector2 texels = picture.Texture->Size();

    painter.Transform =
        toScreen * Affine::Of(Vector2{-picture.Margin, picture.Margin} / scale, 0, {1 / scale, 1 / scale});
    SnapToPixels(painter.Transform);
    const auto drawBand = [&](float top, float bottom, float width) {
        painter.Quad(picture.Texture.get(), {{0, top}, {width, bottom}}, {{0, -bottom}, {width, -top}},
                     Quorin::Color::White.WithAlpha(Color.a));
    };
    if (shown == block.CharacterCount()) return drawBand(0, texels.y, texels.x);

    // The lines above go in one band; the last one shown is cut after its last character.
    const Rect last = block.CharacterRect(shown - 1);
    const bool onFirstLine = &block.LineOf(shown - 1) == &block.Lines().front();
    const float top = onFirstLine ? 0 : picture.Margin - last.Max.y * scale;
    if (!onFirstLine) drawBand(0, top, texels.x);
    drawBand(top, picture.Margin - last.Min.y * scale, picture.Margin + last.Max.x * scale);
}

} // namespace Quorin
