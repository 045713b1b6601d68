#pragma once

#include <span>
#include <vector>

#include "battle/Forward.h"
#include "battle/map/Cell.h"

namespace Quorin::AIUtils {

/// The fewest steps from where a unit stands to each cell, over cells that it may pass and with no limit on the
/// steps. No path that a search finds is shorter, so these tell which searches cannot matter.
class StepsFrom {
public:
    explicit StepsFrom(const Warrior* warrior);

    /// False for a unit off the map, of which nothing is known.
    bool Placed() const { return !reached.empty(); }
    /// -1 where the unit cannot go.
    int To(Cell cell) const;
    /// The cells the unit can go to, nearest first, its own cell at the head; in no set order among equally near.
    std::span<const Cell> Reached() const { return reached; }

private:
    int Index(Cell cell) const { return cell.X * height + cell.Y; }
    /// Breadth first, a whole ring of equal counts at a time, over a bit for each square.
    void CountByLayers(const BattleMap& map, const Warrior* warrior);
    /// The same a cell at a time, for a map too big for the bits.
    void CountOneByOne(const BattleMap& map, const Warrior* warrior);

    int width;
    int height;
    std::vector<int> steps;
    std::vector<Cell> reached;
};

} // namespace Quorin::AIUtils
