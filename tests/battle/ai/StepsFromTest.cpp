#include "battle/ai/StepsFrom.h"

#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using StepsFromTest = BattleTest;

// The counts bound the path searches from below: one too high would leave out a walk that the search finds.
TEST_F(StepsFromTest, GoesThroughTeammatesButNotRivalsOrBarredTiles) {
    const Unit walker = AddEnemy({.At = Cell{1, 1}});
    AddEnemy({.At = Cell{2, 1}});
    AddHero({.At = Cell{1, 2}});
    SetTile({1, 0}, TileType::Obstacle);
    const AIUtils::StepsFrom steps(walker);

    const struct {
        Cell At;
        int Steps;
    } cases[] = {{{1, 1}, 0}, {{2, 1}, 1},  {{3, 1}, 2},  {{2, 0}, 2},   {{0, 0}, 2},
                 {{1, 3}, 4}, {{1, 2}, -1}, {{1, 0}, -1}, {{-1, 0}, -1}, {{10, 0}, -1}};
    for (const auto& [at, count] : cases) EXPECT_EQ(steps.To(at), count) << at.X << at.Y;
    EXPECT_TRUE(steps.Placed());
}

} // namespace
} // namespace Quorin
