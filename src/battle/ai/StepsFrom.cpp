#include "battle/ai/StepsFrom.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "battle/map/BattleMap.h"
#include "battle/units/Warrior.h"

namespace Quorin::AIUtils {
namespace {

/// What a cell that the unit may not pass holds while the steps are counted.
constexpr int Barred = -2;

/// The squares of a map as a bit each, in the map's order: a column is `height` bits, so a step along it moves a bit
/// by one and a step across moves it by `height`.
class SquareBits {
public:
    SquareBits(int width, int height)
        : height(height), all(width * height >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (width * height)) - 1) {
        // The first square of each column, by doubling the columns had so far.
        for (int span = height; span < width * height; span *= 2) top |= top << span;
        top &= all;
        bottom = top << (height - 1);
    }

    /// Every square of the map.
    std::uint64_t All() const { return all; }
    /// The squares one step from any of `squares`, those included or not; past the map's last square too.
    std::uint64_t Around(std::uint64_t squares) const {
        const std::uint64_t along = ((squares & ~top) >> 1) | ((squares & ~bottom) << 1);
        // A map of one column has no step across.
        return height < 64 ? along | (squares >> height) | (squares << height) : along;
    }

private:
    int height;
    std::uint64_t all;
    std::uint64_t top = 1;
    std::uint64_t bottom = 0;
};

} // namespace

std::optional<std::uint64_t> SquaresWithin(const Warrior* warrior, int steps) {
    const BattleMap& map = warrior->Map();
    const Cell start = warrior->Pos();
    if (!map.FitsInBits() || !map.InArea(start.X, start.Y)) return std::nullopt;
    const SquareBits bits(map.Width, map.Height);
    const std::uint64_t open = map.PassableSquares(warrior->StandableTiles, warrior->Team) & bits.All();
    std::uint64_t seen = std::uint64_t{1} << (start.X * map.Height + start.Y);
    for (int step = 0; step < steps; ++step) seen |= bits.Around(seen) & open;
    return seen;
}

StepsFrom::StepsFrom(const Warrior* warrior) : width(warrior->Map().Width), height(warrior->Map().Height) {
    const BattleMap& map = warrior->Map();
    const std::size_t squares = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (squares <= fewSteps.size()) {
        steps = fewSteps.data();
    } else {
        manySteps.resize(squares);
        steps = manySteps.data();
    }
    std::fill_n(steps, squares, -1);
    const Cell start = warrior->Pos();
    // Off the map nothing is known, and the searches say what they say about that.
    if (!map.InArea(start.X, start.Y)) return;
    placed = true;
    steps[Index(start)] = 0;
    if (map.FitsInBits()) {
        CountByLayers(map, warrior);
    } else {
        reached.push_back(start);
        CountOneByOne(map, warrior);
    }
}

void StepsFrom::CountByLayers(const BattleMap& map, const Warrior* warrior) {
    const SquareBits bits(width, height);
    const std::uint64_t open = map.PassableSquares(warrior->StandableTiles, warrior->Team) & bits.All();
    std::uint64_t seen = std::uint64_t{1} << Index(warrior->Pos());
    ringed = true;
    rings[0] = seen;
    ringCount = 1;
    for (std::uint64_t layer = seen, count = 1; layer != 0; ++count) {
        layer = bits.Around(layer) & open & ~seen;
        // At most 63 rings follow the first on 64 squares.
        if (layer != 0) rings[static_cast<std::size_t>(ringCount++)] = layer;
        seen |= layer;
        for (std::uint64_t left = layer; left != 0; left &= left - 1) {
            steps[static_cast<std::size_t>(std::countr_zero(left))] = static_cast<int>(count);
        }
    }
    reachedSquares = seen;
}

bool StepsFrom::MayMoveAlongQueue(Cell goal, int most) const {
    const std::array<Cell, 4> sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    for (const Cell side : sides) {
        int apart = 1;
        for (Cell q{goal.X + side.X, goal.Y + side.Y};; q = {q.X + side.X, q.Y + side.Y}, ++apart) {
            const Cell m{q.X + side.X, q.Y + side.Y};
            const Cell p{m.X + side.X, m.Y + side.Y};
            if (p.X < 0 || p.X >= width || p.Y < 0 || p.Y >= height) break;
            // The estimate of q is `apart`.
            const int toQ = To(q);
            if (toQ < 0 || toQ + apart > most || To(p) != toQ - 2 || To(m) < 0) continue;
            // A cell beside m, off the line, with as few steps as p has a total below q's (its estimate is less than
            // 2 above q's), so it was taken before q and gave m its fewest steps, which no later way improves on.
            const Cell across{side.Y, side.X};
            if (To({m.X + across.X, m.Y + across.Y}) == toQ - 2 || To({m.X - across.X, m.Y - across.Y}) == toQ - 2) {
                continue;
            }
            for (const Cell around : sides) {
                const Cell from{q.X + around.X, q.Y + around.Y};
                if (from != m && To(from) == toQ - 1) return true;
            }
        }
    }
    return false;
}

int StepsFrom::FreeAlongShortestWays(Cell goal, int most, std::uint64_t free) const {
    const int last = To(goal);
    if (!ringed || last < 0) return 0;
    // Back from the goal a ring at a time: the cells of each ring next to a cell on a shortest way are on one.
    const SquareBits bits(width, height);
    std::uint64_t ways = std::uint64_t{1} << Index(goal);
    for (int step = last; step >= 1; --step) {
        if (step <= most && (ways & ~free) == 0) return step;
        ways = bits.Around(ways) & rings[static_cast<std::size_t>(step - 1)];
    }
    return 0;
}

void StepsFrom::CountOneByOne(const BattleMap& map, const Warrior* warrior) {
    const TileType tiles = warrior->StandableTiles;
    const int team = warrior->Team;
    int* const count = steps;
    const std::array<Cell, 4> sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Cell cell = reached[next];
        for (const Cell side : sides) {
            const Cell around{cell.X + side.X, cell.Y + side.Y};
            if (!map.InArea(around.X, around.Y)) continue;
            const int index = Index(around);
            // Each cell is asked once: then it is either reached or barred.
            if (count[index] != -1) continue;
            if (!map.WalkablePass(around.X, around.Y, tiles, team)) {
                count[index] = Barred;
                continue;
            }
            count[index] = count[Index(cell)] + 1;
            reached.push_back(around);
        }
    }
}

} // namespace Quorin::AIUtils
