#include "battle/ai/StepsFrom.h"

#include <algorithm>
#include <array>

#include "battle/map/BattleMap.h"
#include "battle/units/Warrior.h"

namespace Quorin::AIUtils {
namespace {

/// What a cell that the unit may not pass holds while the steps are counted.
constexpr int Barred = -2;

} // namespace

StepsFrom::StepsFrom(const Warrior* warrior)
    : width(warrior->Map().Width), height(warrior->Map().Height), steps(static_cast<std::size_t>(width * height), -1) {
    const BattleMap& map = warrior->Map();
    const Cell start = warrior->Pos();
    // Off the map nothing is known, and the searches say what they say about that.
    if (!map.InArea(start.X, start.Y)) return;
    const TileType tiles = warrior->StandableTiles;
    const int team = warrior->Team;
    // A queue of every cell at most; it keeps what it reached.
    reached.resize(steps.size());
    std::size_t reachedCount = 0;
    reached[reachedCount++] = start;
    int* const count = steps.data();
    count[Index(start)] = 0;
    // Breadth first, so that the cells come nearest first; the steps in the order of the path search's neighbours.
    const std::array<Cell, 4> sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    const std::array<int, 4> indexSteps{-1, 1, -height, height};
    for (std::size_t next = 0; next < reachedCount; ++next) {
        const Cell cell = reached[next];
        const int at = Index(cell);
        const std::array<bool, 4> inside{cell.Y > 0, cell.Y + 1 < height, cell.X > 0, cell.X + 1 < width};
        for (std::size_t side = 0; side < sides.size(); ++side) {
            if (!inside[side]) continue;
            const int index = at + indexSteps[side];
            // Each cell is asked once: then it is either reached or barred.
            if (count[index] != -1) continue;
            const Cell around{cell.X + sides[side].X, cell.Y + sides[side].Y};
            if (!map.WalkablePass(around.X, around.Y, tiles, team)) {
                count[index] = Barred;
                continue;
            }
            count[index] = count[at] + 1;
            reached[reachedCount++] = around;
        }
    }
    reached.resize(reachedCount);
}

int StepsFrom::To(Cell cell) const {
    const bool inside = cell.X >= 0 && cell.X < width && cell.Y >= 0 && cell.Y < height;
    return inside ? std::max(steps[Index(cell)], -1) : -1;
}

} // namespace Quorin::AIUtils
