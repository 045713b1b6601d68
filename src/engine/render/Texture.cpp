#include "engine/render/Texture.h"

#include <algorithm>

namespace Quorin {

Texture::Texture(Bitmap picture)
    : bitmap(std::move(picture)),
      opaque(std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.a == 255; })) {}

} // namespace Quorin
