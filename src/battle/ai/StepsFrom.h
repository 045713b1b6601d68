#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "battle/Forward.h"
#include "battle/map/Cell.h"
#include "framework/collections/InlineVector.h"

namespace Quorin::AIUtils {

/// The fewest steps from where a unit stands to each cell, over cells that it may pass and with no limit on the
/// steps. No path that a search finds is shorter, so these tell which searches cannot matter.
class StepsFrom {
public:
    explicit StepsFrom(const Warrior* warrior);
    // The counts may lie within the object.
    StepsFrom(const StepsFrom&) = delete;
    StepsFrom& operator=(const StepsFrom&) = delete;

    /// False for a unit off the map, of which nothing is known.
    bool Placed() const { return placed; }
    /// -1 where the unit cannot go. In line: the walk towards a target asks it of many cells.
    int To(Cell cell) const {
        const bool inside = cell.X >= 0 && cell.X < width && cell.Y >= 0 && cell.Y < height;
        return inside ? std::max(steps[Index(cell)], -1) : -1;
    }
    /// The cells the unit can go to, nearest first, its own cell at the head; in no set order among equally near.
    /// Only where not `Ringed`: the rings say the same.
    std::span<const Cell> Reached() const { return {reached.begin(), reached.end()}; }
    /// Whether the map's search from the unit to the goal, which it can stand on and get to, may find a shorter way to
    /// a cell it has queued and move it along the queue rather than the heap, after which it may take cells out of
    /// order. Until it first does, a cell is taken with its fewest steps and the totals taken never fall, as in plain
    /// A*. A shorter way to a queued cell m, found from a cell p taken after the cell q that queued it, then needs
    /// steps(q) >= steps(p) + 2 (both are next to m, so their counts differ by an even number) and total(q) <=
    /// total(p): the estimate of p must exceed that of q by 2, which happens only when q, m and p follow each other on
    /// the goal's row or column, going away from it. And q was queued, with its fewest steps, from a cell next to it
    /// other than m, which was not taken yet. Nor may a cell beside m, off the line, have as few steps as p: its total
    /// is below q's, so it is taken first and gives m its fewest steps, which no later way beats. Only a move before
    /// the goal is taken counts, and the cells taken before it have totals no higher than its steps; the counts are
    /// then those of the search, since a way through the goal would be longer. False where no cells fit.
    bool MayMoveAlongQueue(Cell goal) const { return MayMoveAlongQueue(goal, To(goal)); }
    /// The same for a search that takes no cell of a total above `most` before the move would matter: towards a goal
    /// that it cannot get to, until it takes the cell nearest the goal.
    bool MayMoveAlongQueue(Cell goal, int most) const;
    /// Whether the counts were made a ring at a time over the map's bits, so that the ways below can be told.
    bool Ringed() const { return ringed; }
    /// Where `Ringed`, the squares that the unit can get to in exactly `count` steps, a bit for each; none past the
    /// last.
    std::uint64_t Ring(int count) const { return count < ringCount ? rings[static_cast<std::size_t>(count)] : 0; }
    /// Where `Ringed`, every square that the unit can get to, its own included.
    std::uint64_t ReachedSquares() const { return reachedSquares; }
    /// The most steps, up to `most` and to the goal's own count, at which every cell on a shortest way to the goal
    /// (one that the unit reaches) is one of `free`, a bit for each square; 0 for none. Only where `Ringed`.
    int FreeAlongShortestWays(Cell goal, int most, std::uint64_t free) const;

private:
    int Index(Cell cell) const { return cell.X * height + cell.Y; }
    /// Breadth first, a whole ring of equal counts at a time, over a bit for each square.
    void CountByLayers(const BattleMap& map, const Warrior* warrior);
    /// The same a cell at a time, for a map too big for the bits.
    void CountOneByOne(const BattleMap& map, const Warrior* warrior);

    int width;
    int height;
    /// By square; for a map that fits in the bits, in `fewSteps`, which an enemy's turn makes without allocating.
    int* steps;
    std::array<int, 64> fewSteps;
    std::vector<int> manySteps;
    InlineVector<Cell, 64> reached;
    /// By their count of steps, the squares that have it, while `ringed`.
    std::array<std::uint64_t, 64> rings;
    int ringCount = 0;
    std::uint64_t reachedSquares = 0;
    bool ringed = false;
    bool placed = false;
};

/// The squares that the unit can get to in at most `steps` steps over cells that it may pass, a bit for each in the
/// map's order (as `StepsFrom` counts them, but only so far); none for a map too big for the bits or a unit off it.
std::optional<std::uint64_t> SquaresWithin(const Warrior* warrior, int steps);

} // namespace Quorin::AIUtils
