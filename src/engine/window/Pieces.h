#pragma once

// Private to the window sources.

#include <vector>

#include "engine/render/DrawList.h"

namespace Quorin {

/// The rectangles that make up a region: itself, or the four around its hole.
std::vector<Rect> PiecesOf(const ClipRegion& clip);

/// Pieces that share a whole side, as one: the driver sets up each piece it is sent and walks the blocks along its
/// sides. What they cover stays the same.
void JoinNeighbours(std::vector<Rect>& pieces);

} // namespace Quorin
