#include "battle/ai/StepsFrom.h"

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

} // namespace
} // namespace Quorin
