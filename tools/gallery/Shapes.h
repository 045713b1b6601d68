#pragma once

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Quorin::Shapes {

// The gallery draws its own few sprites, so that it runs without the game's art.

/// A rounded rectangle with a rim, to be stretched in nine slices.
SpriteRef Plate(Color fill, Color rim, float radius);
SpriteRef Disc(Color fill, Color rim, float radius);

} // namespace Quorin::Shapes
