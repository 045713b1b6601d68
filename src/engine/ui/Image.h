#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace Quorin {

/// For a sprite without a border, in a rectangle of other proportions.
enum class ImageFit { Stretch, Contain, Cover };
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite over its node's rectangle, on a canvas or in the world. A sprite with a border is drawn in nine slices.
/// A node that fits its content takes the sprite's size, or its proportions if one side is fixed.
/// In the world, outside any canvas, it is shifted so that the sprite's pivot lies at the middle of the rectangle.
class Image : public Graphic {
public:
    explicit Image(SpriteRef sprite = {}) : sprite(std::move(sprite)) {}

    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(SpriteRef value);
    /// At once, through `Scene::FindSprite`. An empty key gives none.
    void SetSprite(std::string_view key);
    void SetSprite(std::nullptr_t) { SetSprite(SpriteRef()); }

    /// Without a sprite: fill the rectangle with `Color` instead of drawing nothing.
    bool Solid = false;
    ImageFit Fit = ImageFit::Stretch;
    /// The part that is shown, from 0 to 1. The round methods begin at the top.
    float FillAmount = 1;
    Quorin::FillMethod FillMethod = FillMethod::FromLeft;
    /// The pointer passes where the sprite is more transparent than this.
    float AlphaHitThreshold = 0;

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHit(Vector2 point, const Rect& rect) const override;

protected:
    std::optional<Vector2> ContentSize(float maxWidth) override;

private:
    /// Where the whole sprite goes, which for `Cover` exceeds `rect`.
    Rect SpriteArea(const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    void DrawSlices(Painter& painter, const Sprite& source, const Rect& area, const Rect& shown) const;
    void DrawSector(Painter& painter, const Sprite& source, const Rect& area) const;

    SpriteRef sprite;
};

} // namespace Quorin
