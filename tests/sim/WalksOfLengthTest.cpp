#include <gtest/gtest.h>

#include <algorithm>

#include "ReadyHeroesOfRandomBattles.h"

namespace Quorin::Sim {
namespace {

/// The walks put into a list that is kept from call to call are the listed walks, in their order, however long the
/// walks that the list held before: a walk of a hero or a board seen earlier must not be left in it or counted.
TEST(WalksOfLength, PutIntoAKeptListTheyAreTheListedWalksInOrder) {
    std::vector<Path> kept;
    int asked = 0;
    int walks = 0;
    ForEachReadyHero(30, 30, [&](ReadyMoment at, Hero& hero) {
        // Past the hero's move there are none; with no steps there is the walk alone.
        for (int steps = 0; steps <= hero.MoveRange + 1; ++steps) {
            const std::vector<Path> listed = WalksOfLength(hero, steps);
            const std::size_t count = WalksOfLength(hero, steps, kept);
            ASSERT_EQ(count, listed.size()) << "seed " << at.Seed << ", operation " << at.Operation;
            ASSERT_LE(count, kept.size());
            for (std::size_t walk = 0; walk < count; ++walk) {
                ASSERT_EQ(kept[walk], listed[walk])
                    << "seed " << at.Seed << ", operation " << at.Operation << ", " << steps << " steps";
            }
            ++asked;
            walks += static_cast<int>(count);
        }
    });
    EXPECT_GT(asked, 1000);
    EXPECT_GT(walks, 10000) << "most heroes should have somewhere to walk";
}

/// The shortest walks, found breadth first, are to each cell in reach the first walk of the fewest steps that the
/// walks of each length, listed depth first, give: one to every cell that any of them ends on, none to another, and
/// in order of length.
TEST(ShortestWalks, AreTheFirstOfTheFewestStepsToEachCellInReach) {
    int heroes = 0;
    ForEachReadyHero(20, 20, [&](ReadyMoment at, Hero& hero) {
        const std::vector<Path> shortest = ShortestWalks(hero);
        ASSERT_FALSE(shortest.empty());
        EXPECT_TRUE(shortest.front().empty()) << "standing still comes first";
        // The first walk of each length to each cell no shorter walk reaches.
        std::vector<std::pair<Cell, Path>> firsts;
        const auto known = [&](Cell end) {
            return std::ranges::any_of(firsts, [&](const auto& first) { return first.first == end; });
        };
        for (int steps = 1; steps <= hero.MoveRange; ++steps) {
            for (const Path& walk : WalksOfLength(hero, steps)) {
                if (!known(EndOf(hero, walk))) firsts.emplace_back(EndOf(hero, walk), walk);
            }
        }
        ASSERT_EQ(shortest.size(), firsts.size() + 1) << "seed " << at.Seed << ", operation " << at.Operation;
        for (std::size_t index = 1; index < shortest.size(); ++index) {
            const Path& walk = shortest[index];
            EXPECT_LE(StepsOf(shortest[index - 1]), StepsOf(walk));
            const auto first = std::ranges::find(firsts, EndOf(hero, walk), &std::pair<Cell, Path>::first);
            ASSERT_NE(first, firsts.end()) << "seed " << at.Seed << ", operation " << at.Operation;
            EXPECT_EQ(walk, first->second) << "seed " << at.Seed << ", operation " << at.Operation;
        }
        ++heroes;
    });
    EXPECT_GT(heroes, 300);
}

/// Counted without being found, the walks are as many as `ShortestWalks` lists; and found only as far as the one that
/// is asked for, that one is the listed walk of its index. One tree serves every hero and board, so nothing that it
/// held for another may count.
TEST(ShortestWalks, CountedAndFoundAsFarAsOneTheyAreTheListedWalks) {
    ShortestWalkTree tree;
    int walks = 0;
    ForEachReadyHero(20, 20, [&](ReadyMoment at, Hero& hero) {
        const std::vector<Path> shortest = ShortestWalks(hero);
        Path walk;
        for (std::size_t index = 0; index < shortest.size(); ++index) {
            ASSERT_EQ(tree.CountFor(hero), shortest.size()) << "seed " << at.Seed << ", operation " << at.Operation;
            tree.GrowTo(hero, index);
            tree.Spell(index, walk);
            ASSERT_EQ(walk, shortest[index])
                << "seed " << at.Seed << ", operation " << at.Operation << ", walk " << index;
            ++walks;
        }
    });
    EXPECT_GT(walks, 3000);
}

} // namespace
} // namespace Quorin::Sim
