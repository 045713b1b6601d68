/*
 * Draws the gallery's plates and discs texel by texel into new textures. Both shapes come from
 * Rounded, a disc being a plate without straight sides.
 */
#include "gallery/Shapes.h"

#include <algorithm>

namespace Quorin::Shapes {
namespace {

constexpr float Density = 2;
constexpr float RimWidth = 3;

/// `straight` is the length of each side between its round corners.
SpriteRef Rounded(Color fill, Color rim, float radius, float straight) {
    // A plate of radius 14 with straight sides of 4 has a half of 16, and so 64 texels a side at a
    // density of 2.
    const float half = radius + straight / 2;
    const int side = static_cast<int>(2 * half * Density);
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto beyondStraight = [&](int texel) {
                return std::max(0.0f, std::abs((static_cast<float>(texel) + 0.5f) / Density - half) - straight / 2);
            };
            // The distance inward from the edge, in texels: negative outside the shape, where the
            // cover becomes 0.
            const float depth = (radius - Vector2{beyondStraight(x), beyondStraight(y)}.Length()) * Density;
            // The rim is 6 texels deep and blends into the fill over one more.
            const Color color = Lerp(rim, fill, std::clamp(depth - RimWidth * Density, 0.0f, 1.0f));
            // Colours are multiplied by their cover, which smooths the edge; the fill's own alpha
            // is not used.
            const auto byte = [cover = std::clamp(depth, 0.0f, 1.0f)](float channel) {
                return static_cast<std::uint8_t>(channel * cover * 255 + 0.5f);
            };
            bitmap.At(x, y) = {byte(color.b), byte(color.g), byte(color.r), byte(1)};
        }
    }
    return std::make_shared<Sprite>(
        Sprite::Whole(Texture::Create(std::move(bitmap)), Density, straight > 0 ? radius : 0));
}

} // namespace

SpriteRef Plate(Color fill, Color rim, float radius) {
    return Rounded(fill, rim, radius, 4);
}

SpriteRef Disc(Color fill, Color rim, float radius) {
    return Rounded(fill, rim, radius, 0);
}

} // namespace Quorin::Shapes
