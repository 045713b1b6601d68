/*
 * Checks FlagSet against a plain vector that drops repeats by searching. Each script is added to
 * both, then the order of iteration and the answer of Contains for every flag are compared. A last
 * round fills the set completely and adds everything again.
 */
#include "battle/damage/Flags.h"

#include <algorithm>
#include <vector>

namespace Quorin {
namespace {

// This holds only while KnockBack is the last enumerator and the values run from 0 without gaps; a
// flag placed after it would escape the loops below.
constexpr int FlagCount = static_cast<int>(Flag::KnockBack) + 1;

TEST(FlagSet, HoldsEachFlagOnceInTheOrderAddedAndKnowsWhichItHolds) {
    const std::vector<std::vector<Flag>> scripts{
        {},
        {Flag::CriticalAttack},
        {Flag::KnockBack, Flag::CriticalAttack, Flag::KnockBack},
        {Flag::CounterAttack, Flag::ExtraAttack, Flag::SuppressCounterAttack, Flag::SuppressPatternMatch,
         Flag::ExtraAttack, Flag::CounterAttack},
    };
    for (const auto& script : scripts) {
        FlagSet flags;
        std::vector<Flag> expected;
        for (const Flag flag : script) {
            flags.Add(flag);
            if (std::ranges::find(expected, flag) == expected.end()) expected.push_back(flag);
        }
        EXPECT_EQ(std::vector<Flag>(flags.begin(), flags.end()), expected);
        for (int i = 0; i < FlagCount; ++i) {
            const auto flag = static_cast<Flag>(i);
            EXPECT_EQ(flags.Contains(flag), std::ranges::find(expected, flag) != expected.end()) << i;
        }
    }

    // Every flag at once, in reverse, fills the set without overflowing it.
    FlagSet all;
    for (int i = FlagCount - 1; i >= 0; --i) all.Add(static_cast<Flag>(i));
    // The second pass adds only duplicates, so neither the size nor the first element may change.
    for (int i = 0; i < FlagCount; ++i) all.Add(static_cast<Flag>(i));
    EXPECT_EQ(all.end() - all.begin(), FlagCount);
    EXPECT_EQ(*all.begin(), Flag::KnockBack);
    EXPECT_TRUE(all.Contains(Flag::CriticalAttack));
}

} // namespace
} // namespace Quorin
