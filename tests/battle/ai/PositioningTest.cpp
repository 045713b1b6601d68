#include "battle/ai/Positioning.h"

#include "battle/map/BattleMap.h"
#include "battle/units/Warrior.h"
#include "framework/random/SRandom.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using namespace AIUtils;

/// The walk towards a place to strike from, as the rule has it: every cell around the target searched, and of the
/// walks found the shortest that arrives or, when none does, the shortest of all; the first of equals.
Path EveryCellSearched(const Warrior* walker, const Warrior* target, bool& arrives) {
    std::vector<std::pair<Path, bool>> found;
    for (const int range : walker->AttackRange) {
        target->ForAroundArea(range, [&](int x, int y) {
            Path walk = PathTo(walker, {x, y});
            if (walk.empty()) return;
            const bool there = Cell{walk[walk.size() - 2], walk.back()} == Cell{x, y};
            found.emplace_back(std::move(walk), there);
        });
    }
    arrives = std::ranges::any_of(found, [](const auto& walk) { return walk.second; });
    const Path* best = nullptr;
    for (const auto& [walk, there] : found) {
        if ((there || !arrives) && (!best || walk.size() < best->size())) best = &walk;
    }
    return best ? *best : Path{};
}

using Positioning = BattleTest;

// Most cells go unsearched, on what the fewest steps to each cell tell of the walk that a search would find: a bound
// one too high takes another walk. Crowded boards, with teammates beside the walker and around the target, obstacles
// and walls that cut the field, against every cell searched.
TEST_F(Positioning, AWalkTowardsAPlaceToStrikeFromIsTheOneThatSearchingEveryCellFinds) {
    const std::vector<Distances> ranges{{1}, {2}, {1, 2}, {2, 3}, {3}};
    SRandom dice(20261230);
    int noneArrives = 0;
    int moved = 0;
    for (int board = 0; board < 1000; ++board) {
        Reset();
        const auto freeCell = [&] {
            for (;;) {
                const Cell cell{dice.Next(10), dice.Next(6)};
                if (!Battle().Map().OccupantAt(cell.X, cell.Y)) return cell;
            }
        };
        const int range = dice.Next(static_cast<int>(ranges.size()));
        const Unit walker = AddEnemy({.At = freeCell(), .Range = ranges[range], .MoveRange = 1 + dice.Next(4)});
        // Teammates cluster round the walker on half of the boards.
        const int teammates = dice.Next(7);
        for (int i = 0; i < teammates; ++i) {
            Cell at = freeCell();
            if (board % 2 == 0 && i < 3) {
                const Cell near{walker->Pos().X + dice.Next(5) - 2, walker->Pos().Y + dice.Next(5) - 2};
                if (Battle().Map().InArea(near.X, near.Y) && !Battle().Map().OccupantAt(near.X, near.Y)) at = near;
            }
            AddEnemy({.At = at});
        }
        std::vector<Unit> rivals;
        const int rivalCount = 1 + dice.Next(4);
        for (int i = 0; i < rivalCount; ++i) rivals.push_back(AddAlly({.At = freeCell()}));
        const int obstacles = dice.Next(18);
        for (int i = 0; i < obstacles; ++i) SetTile(freeCell(), TileType::Obstacle);
        // A wall with one gap, which a teammate holds on half of these boards: the search towards that cell cannot
        // pass it, and gets to fewer cells than the steps were counted over.
        if (board % 3 == 0) {
            const int x = dice.Next(10);
            const int gap = dice.Next(6);
            for (int y = 0; y < 6; ++y) {
                if (y != gap && !Battle().Map().OccupantAt(x, y)) SetTile({x, y}, TileType::Obstacle);
            }
            if (dice.Next(2) == 0 && !Battle().Map().OccupantAt(x, gap)) AddEnemy({.At = Cell{x, gap}});
        }

        const Unit target = rivals[dice.Next(rivalCount)];
        // And round the target, where they bar the cells to strike from.
        const int besieging = board % 4 == 1 ? 1 + dice.Next(3) : 0;
        for (int i = 0; i < besieging; ++i) {
            const Cell near{target->Pos().X + dice.Next(5) - 2, target->Pos().Y + dice.Next(5) - 2};
            if (Battle().Map().InArea(near.X, near.Y) && !Battle().Map().OccupantAt(near.X, near.Y))
                AddEnemy({.At = near});
        }
        bool arrives = false;
        const Path expected = EveryCellSearched(walker, target, arrives);
        ASSERT_EQ(PathToPosCanAttack(walker, target), expected) << "board " << board;
        if (!arrives) ++noneArrives;
        if (!arrives && !expected.empty()) ++moved;
    }
    EXPECT_GT(noneArrives, 500) << "more than half the boards should find no walk that arrives";
    EXPECT_GT(moved, 450) << "and most of those a walk all the same";
}

} // namespace
} // namespace Quorin
