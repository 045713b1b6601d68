#include "battle/ai/StepsFrom.h"

#include "battle/map/BattleMap.h"
#include "framework/grid/SideStepSearch.h"
#include "framework/random/SRandom.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using StepsFromTest = BattleTest;

// The counts bound the path searches from below: one too high would leave out a walk that the search finds.
TEST_F(StepsFromTest, GoesThroughTeammatesButNotRivalsOrBarredTiles) {
    const Unit walker = AddEnemy({.At = Cell{1, 1}});
    AddEnemy({.At = Cell{2, 1}});
    const Unit hero = AddHero({.At = Cell{1, 2}});
    SetTile({1, 0}, TileType::Obstacle);
    const AIUtils::StepsFrom steps(walker);

    const struct {
        Cell At;
        int Steps;
    } cases[] = {{{1, 1}, 0},
                 {{2, 1}, 1},
                 {{3, 1}, 2},
                 {{2, 0}, 2},
                 {{0, 0}, 2},
                 {{1, 3}, 4},
                 // Counted along the map's edges: the top of one column does not lead to the bottom of the last.
                 {{1, 5}, 6},
                 {{0, 5}, 5},
                 {{9, 5}, 12},
                 {{9, 0}, 9},
                 {{1, 2}, -1},
                 {{1, 0}, -1},
                 {{-1, 0}, -1},
                 {{10, 0}, -1}};
    for (const auto& [at, count] : cases) EXPECT_EQ(steps.To(at), count) << at.X << at.Y;
    EXPECT_TRUE(steps.Placed());
    // Nor does the bottom of a column lead to the top of the next: the hero goes round by (3, 0).
    EXPECT_EQ(AIUtils::StepsFrom(hero).To({2, 0}), 5);
}

// Where the counts say that the search towards a goal cannot move a cell along its queue, the walk towards that goal is
// bounded by its shortest ways; a search that moves one anyway could take a longer way. Crowded boards, with walls
// that make the search find shorter ways late, against the search itself for every goal the unit can stand on.
TEST_F(StepsFromTest, ASearchThatTheCountsSayCannotMoveACellAlongItsQueueDoesNot) {
    SRandom dice(20261230);
    SideStepSearch search(10, 6);
    int moved = 0;
    for (int board = 0; board < 400; ++board) {
        Reset();
        const auto freeCell = [&] {
            for (;;) {
                const Cell cell{dice.Next(10), dice.Next(6)};
                if (!Battle().Map().OccupantAt(cell.X, cell.Y)) return cell;
            }
        };
        const Unit walker = AddEnemy({.At = freeCell()});
        const int teammates = dice.Next(6);
        for (int i = 0; i < teammates; ++i) AddEnemy({.At = freeCell()});
        const int obstacles = dice.Next(25);
        for (int i = 0; i < obstacles; ++i) SetTile(freeCell(), TileType::Obstacle);
        const BattleMap& map = Battle().Map();
        const AIUtils::StepsFrom steps(walker);
        const std::uint64_t passable = map.PassableSquares(walker->StandableTiles, walker->Team);
        const Cell from = walker->Pos();
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 6; ++y) {
                if (steps.To({x, y}) <= 0 || !map.WalkableAt(x, y, walker->StandableTiles)) continue;
                search.Search(from.X * 6 + from.Y, x * 6 + y, passable);
                if (!search.MovedAlongQueue()) continue;
                ++moved;
                ASSERT_TRUE(steps.MayMoveAlongQueue({x, y})) << "board " << board << ", to (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(moved, 20) << "some searches should move a cell along the queue";
}

// Walking towards a goal along its row over open ground, every cell on the row short of the goal has a neighbour off
// the row a step nearer the walker, which the search takes early and which gives the cell its fewest steps: no shorter
// way is found late, and the check says so.
TEST_F(StepsFromTest, AnApproachAlongTheGoalsRowOverOpenGroundCannotMoveACellAlongItsQueue) {
    const Unit walker = AddEnemy({.At = Cell{0, 1}});
    const AIUtils::StepsFrom steps(walker);
    EXPECT_FALSE(steps.MayMoveAlongQueue({5, 0}));
    SideStepSearch search(10, 6);
    search.Search(0 * 6 + 1, 5 * 6 + 0, Battle().Map().PassableSquares(walker->StandableTiles, walker->Team));
    EXPECT_FALSE(search.MovedAlongQueue());
}

} // namespace
} // namespace Quorin
