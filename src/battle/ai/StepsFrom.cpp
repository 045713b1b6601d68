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

} // namespace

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
    reached.push_back(start);
    steps[Index(start)] = 0;
    if (map.FitsInBits()) {
        CountByLayers(map, warrior);
    } else {
        CountOneByOne(map, warrior);
    }
}

void StepsFrom::CountByLayers(const BattleMap& map, const Warrior* warrior) {
    // A bit for each square, in the map's order: a column is `height` bits, so a step along it moves a bit by one
    // and a step across moves it by `height`.
    const auto shifted = [](std::uint64_t bits, int by) {
        if (by >= 64 || by <= -64) return std::uint64_t{0};
        return by >= 0 ? bits << by : bits >> -by;
    };
    const std::uint64_t all = shifted(~std::uint64_t{0}, width * height - 64);
    std::uint64_t top = 0;
    for (int x = 0; x < width; ++x) top |= std::uint64_t{1} << (x * height);
    const std::uint64_t bottom = top << (height - 1);

    const std::uint64_t open = map.PassableSquares(warrior->StandableTiles, warrior->Team) & all;
    std::uint64_t seen = std::uint64_t{1} << Index(reached[0]);
    for (std::uint64_t layer = seen, count = 1; layer != 0; ++count) {
        const std::uint64_t around =
            shifted(layer & ~top, -1) | shifted(layer & ~bottom, 1) | shifted(layer, -height) | shifted(layer, height);
        layer = around & open & ~seen;
        seen |= layer;
        for (std::uint64_t left = layer; left != 0; left &= left - 1) {
            const auto index = static_cast<std::size_t>(std::countr_zero(left));
            steps[index] = static_cast<int>(count);
            reached.push_back(map.CellOf(index));
        }
    }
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
