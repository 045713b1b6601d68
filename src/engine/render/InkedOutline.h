#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"

namespace Quorin {

/// Of a region of a picture with wide clear margins, such as a figure's limb on its sheet, a convex polygon in texels
/// inside the region beyond which every texel that filtering or a reduced copy could reach is clear: drawn as that
/// polygon, the region changes the same pixels as drawn whole. Null where it would save little; empty where the region
/// is clear.
std::shared_ptr<const std::vector<Vector2>> InkedOutline(const Bitmap& picture, const Rect& region);

} // namespace Quorin
