#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

namespace Quorin {

/// Of a region of a picture with wide clear margins, such as a figure's limb on its sheet, for each copy that may be
/// drawn, up to four convex pieces in texels inside the region, in bands across its longer side that meet along whole
/// sides, beyond which every texel that filtering of that copy could reach is clear: drawn as those pieces, the region
/// changes the same pixels as drawn whole. Null where it would save little even for the picture itself; no pieces for
/// a copy where the region is clear.
std::shared_ptr<const InkedOutlines> InkedOutline(const Bitmap& picture, const Rect& region);

} // namespace Quorin
