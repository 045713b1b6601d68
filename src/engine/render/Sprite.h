#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace Quorin {

/// For each copy of a picture that may be drawn (the picture itself, halved, and halved twice), convex pieces that
/// meet along whole sides, with the same two ends.
using InkedOutlines = std::array<std::vector<std::vector<Vector2>>, 3>;

/// A rectangle of a texture. Sizes and borders are in pixels of the 1920×1080 reference screen.
struct Sprite {
    TextureRef Texture;
    /// In texels from the texture's top left corner, y running down as in picture files.
    Rect Region;
    /// Texels per reference pixel: 2 for art rendered at double size.
    float Density = 1;
    /// The rim that keeps its size when an image stretches the sprite. None: the whole sprite stretches.
    Insets Border;
    /// The point that a sprite in the world has on its node, as a fraction from its bottom left corner.
    Vector2 Pivot{0.5f, 0.5f};
    /// In texels, for the copy drawn (the picture itself, halved, halved twice): convex pieces inside the region
    /// beyond which that copy is clear (`InkedOutline`), drawn in its place. None: the whole region is drawn.
    std::shared_ptr<const InkedOutlines> Outline;

    static Sprite Whole(TextureRef texture, float density = 1, Insets border = {});

    Vector2 Size() const { return Region.Size() / Density; }
    /// Where a point lies in the texture, given as a fraction of the sprite from its bottom left corner.
    Vector2 TexelAt(Vector2 fraction) const { return Region.PointAt({fraction.x, 1 - fraction.y}); }
    float AlphaAt(Vector2 fraction) const;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace Quorin
