/*
 * Makes a sprite of a whole texture, and reads the unfiltered alpha, 0 to 1, under a point of a
 * sprite.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Quorin {

Sprite Sprite::Whole(TextureRef texture, float density, Insets border) {
    // Measured before the move below empties `texture`.
    const Rect region{{}, texture->Size()};
    return {std::move(texture), region, density, border};
}

float Sprite::AlphaAt(Vector2 fraction) const {
    if (!Texture) return 0;
    Texture->KeepPixels();
    if (Texture->Picture().Pixels.empty()) return 0;
    const Bitmap& picture = Texture->Picture();
    const Vector2 texel = TexelAt(fraction);
    // Fraction 1 can land one past the last texel: 256 in a picture 256 wide becomes 255.
    const int x = std::clamp(static_cast<int>(texel.x), 0, picture.Width - 1);
    const int y = std::clamp(static_cast<int>(texel.y), 0, picture.Height - 1);
    return static_cast<float>(picture.At(x, y).a) / 255;
}

} // namespace Quorin
