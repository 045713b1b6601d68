/*
 * Cuts a region with a hole into plain rectangles and merges rectangles that meet along a whole
 * side, so callers can clip and draw by rectangle alone.
 */
#include "engine/window/Pieces.h"

#include <algorithm>
#include <cstddef>

namespace Quorin {

std::vector<Rect> PiecesOf(const ClipRegion& clip) {
    const Rect& all = clip.Inside;
    const Rect hole = clip.Hole ? clip.Hole->Intersection(all) : Rect{};
    if (hole.Empty()) return {all};
    // Full-width strips below and above the hole, then what is left beside it: 0 to 10 each way
    // around (2,3)-(4,5) gives (0,0)-(10,3), (0,5)-(10,10), (0,3)-(2,5) and (4,3)-(10,5). A hole
    // touching a side leaves an empty piece there, which callers must expect.
    return {{all.Min, {all.Max.x, hole.Min.y}},
            {{all.Min.x, hole.Max.y}, all.Max},
            {{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
            {{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}}};
}

void JoinNeighbours(std::vector<Rect>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Rect& a = pieces[i];
            const Rect& b = pieces[j];
            // Both ends must match exactly, or the joined bounds would cover ground that neither
            // piece had.
            const bool column = a.Min.x == b.Min.x && a.Max.x == b.Max.x && (a.Max.y == b.Min.y || b.Max.y == a.Min.y);
            const bool row = a.Min.y == b.Min.y && a.Max.y == b.Max.y && (a.Max.x == b.Min.x || b.Max.x == a.Min.x);
            if (!column && !row) continue;
            pieces[i] = {{std::min(a.Min.x, b.Min.x), std::min(a.Min.y, b.Min.y)},
                         {std::max(a.Max.x, b.Max.x), std::max(a.Max.y, b.Max.y)}};
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
            // What grew may now share a side with a piece passed over.
            j = i;
        }
}

} // namespace Quorin
