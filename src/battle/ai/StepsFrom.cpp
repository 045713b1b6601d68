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
    reached.reserve(steps.size());
    reached.push_back(start);
    steps[Index(start)] = 0;
    // Breadth first, so that the cells come nearest first.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Cell cell = reached[next];
        for (const Cell step : std::array<Cell, 4>{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}}) {
            const Cell around{cell.X + step.X, cell.Y + step.Y};
            if (!map.InArea(around.X, around.Y)) continue;
            int& count = steps[Index(around)];
            // Each cell is asked once: then it is either reached or barred.
            if (count != -1) continue;
            if (!map.WalkablePass(around.X, around.Y, warrior->StandableTiles, warrior->Team)) {
                count = Barred;
                continue;
            }
            count = steps[Index(cell)] + 1;
            reached.push_back(around);
        }
    }
}

int StepsFrom::To(Cell cell) const {
    const bool inside = cell.X >= 0 && cell.X < width && cell.Y >= 0 && cell.Y < height;
    return inside ? std::max(steps[Index(cell)], -1) : -1;
}

} // namespace Quorin::AIUtils
