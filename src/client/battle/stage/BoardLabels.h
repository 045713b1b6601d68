#pragma once

#include <vector>

#include "engine/render/Geometry.h"

namespace Quorin {

/// Where the names and bars of the units go, so that each can be read wherever the units stand: inside the part of
/// the board that the player sees, out from under the HUD, and clear of every other. Figures are taller than a cell,
/// so these are drawn above all of them; only their places are worked out here. Screen pixels, y up.
class BoardLabels {
public:
    /// Between two labels, and between a label and an edge.
    static constexpr float Gap = 2;

    /// `labels` stand where they would rest, in order of priority: a later one gives way to an earlier one, and each
    /// to everything `fixed`. Gives the shift of each. A label that cannot be kept clear of everything keeps whatever
    /// it has reached.
    static std::vector<Vector2> Arrange(const std::vector<Rect>& labels, const Rect& area,
                                        const std::vector<Rect>& covers, const std::vector<Rect>& fixed = {});

    static bool Overlap(const Rect& a, const Rect& b);
    /// Whether `inner` lies inside `area` and clear of every cover.
    static bool Fits(const Rect& inner, const Rect& area, const std::vector<Rect>& covers);
};

} // namespace Quorin
