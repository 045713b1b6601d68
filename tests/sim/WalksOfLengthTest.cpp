#include <gtest/gtest.h>

#include <algorithm>

#include "battle/factories/QuorinFactory.h"
#include "data/GameData.h"
#include "effects/RegisterAllEffects.h"
#include "sim/Players.h"
#include "sim/RandomBattle.h"

namespace Quorin::Sim {
namespace {

/// The walks put into a list that is kept from call to call are the listed walks, in their order, however long the
/// walks that the list held before: a walk of a hero or a board seen earlier must not be left in it or counted.
TEST(WalksOfLength, PutIntoAKeptListTheyAreTheListedWalksInOrder) {
    const GameData data;
    const QuorinFactory factories(RegisterAllEffects());
    Report report;
    std::vector<Path> kept;
    int asked = 0;
    int walks = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        const auto running = BeginRandomBattle(seed, report);
        running->Room.DoPrepared();
        running->Step();
        SRandom dice(seed);
        for (int operation = 0; operation < 30 && !running->Outcome; ++operation) {
            BattlePVE& battle = *running->Battle;
            for (Hero* hero : ReadyHeroes(battle)) {
                // Past the hero's move there are none; with no steps there is the walk alone.
                for (int steps = 0; steps <= hero->MoveRange + 1; ++steps) {
                    const std::vector<Path> listed = WalksOfLength(*hero, steps);
                    const std::size_t count = WalksOfLength(*hero, steps, kept);
                    ASSERT_EQ(count, listed.size()) << "seed " << seed << ", operation " << operation;
                    ASSERT_LE(count, kept.size());
                    for (std::size_t walk = 0; walk < count; ++walk) {
                        ASSERT_EQ(kept[walk], listed[walk])
                            << "seed " << seed << ", operation " << operation << ", " << steps << " steps";
                    }
                    ++asked;
                    walks += static_cast<int>(count);
                }
            }
            PlayRandomly(battle, dice).SendTo(running->Room);
            running->Step();
        }
    }
    EXPECT_GT(asked, 1000);
    EXPECT_GT(walks, 10000) << "most heroes should have somewhere to walk";
}

/// The shortest walks, found breadth first, are to each cell in reach the first walk of the fewest steps that the
/// walks of each length, listed depth first, give: one to every cell that any of them ends on, none to another, and
/// in order of length.
TEST(ShortestWalks, AreTheFirstOfTheFewestStepsToEachCellInReach) {
    const GameData data;
    const QuorinFactory factories(RegisterAllEffects());
    Report report;
    int heroes = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        const auto running = BeginRandomBattle(seed, report);
        running->Room.DoPrepared();
        running->Step();
        SRandom dice(seed);
        for (int operation = 0; operation < 20 && !running->Outcome; ++operation) {
            BattlePVE& battle = *running->Battle;
            for (Hero* hero : ReadyHeroes(battle)) {
                const std::vector<Path> shortest = ShortestWalks(*hero);
                ASSERT_FALSE(shortest.empty());
                EXPECT_TRUE(shortest.front().empty()) << "standing still comes first";
                // The first walk of each length to each cell no shorter walk reaches.
                std::vector<std::pair<Cell, Path>> firsts;
                const auto known = [&](Cell end) {
                    return std::ranges::any_of(firsts, [&](const auto& first) { return first.first == end; });
                };
                for (int steps = 1; steps <= hero->MoveRange; ++steps) {
                    for (const Path& walk : WalksOfLength(*hero, steps)) {
                        if (!known(EndOf(*hero, walk))) firsts.emplace_back(EndOf(*hero, walk), walk);
                    }
                }
                ASSERT_EQ(shortest.size(), firsts.size() + 1) << "seed " << seed << ", operation " << operation;
                for (std::size_t index = 1; index < shortest.size(); ++index) {
                    const Path& walk = shortest[index];
                    EXPECT_LE(StepsOf(shortest[index - 1]), StepsOf(walk));
                    const auto first = std::ranges::find(firsts, EndOf(*hero, walk), &std::pair<Cell, Path>::first);
                    ASSERT_NE(first, firsts.end()) << "seed " << seed << ", operation " << operation;
                    EXPECT_EQ(walk, first->second) << "seed " << seed << ", operation " << operation;
                }
                ++heroes;
            }
            PlayRandomly(battle, dice).SendTo(running->Room);
            running->Step();
        }
    }
    EXPECT_GT(heroes, 300);
}

} // namespace
} // namespace Quorin::Sim
