/*
 * Exercises the statuses that take or give HP every round, including how their additions stack and
 * when they stop.
 */
#include "data/GameData.h"
#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

using OverTimeStatuses = StatusTest;

TEST_F(OverTimeStatuses, TickOnceForEachRoundAgainstTheirOwnDefence) {
    const struct {
        const char* ID;
        int Additions, Tick;
    } cases[] = {{"Bleeding", 2, 100},
                 {"Burning", 2, 50},
                 {"Poisoning", 2, 100},
                 {"MysticSword", 3, 150},
                 {"FrogPoison", 6, 250}};
    for (const auto& status : cases) {
        SCOPED_TRACE(status.ID);
        Reset();
        Data().Skills.Set(status.ID, {});
        // ARM and RES differ, so a tick weighed against the wrong one would give another number.
        const Unit hero = AddHero({.ARM = 100, .RES = 300});
        for (int i = 0; i < status.Additions; ++i) Put(hero, status.ID, 2);

        EndTurn();
        EXPECT_EQ(Lost(hero), status.Tick);
        EndTurn(2);
        // The second of these two turns adds nothing, since the statuses last only two rounds.
        EXPECT_EQ(Lost(hero), 2 * status.Tick);
    }
}

TEST_F(OverTimeStatuses, RegenerationRoundsEachLayerDownAndStacksToThree) {
    const Unit hero = AddHero({.HP = 10, .MaxHP = 95});
    for (int i = 0; i < 4; ++i) Put(hero, "Regeneration", 2);
    EndTurn(3);
    // A layer heals 9, a tenth of 95 rounded down. The fourth addition is ignored, so each of the
    // two rounds gives 3 * 9 = 27.
    EXPECT_EQ(hero->HP, 10 + 2 * 27);
}

TEST_F(OverTimeStatuses, RegenerationDoesNotRaiseWhomAnEarlierTickKilled) {
    AddHero();
    const Unit doomed = AddHero({.HP = 1});
    // The poison is added first, so its tick kills before the regeneration's turn comes.
    Put(doomed, "Poisoning");
    Put(doomed, "Regeneration");
    EndTurn();
    EXPECT_EQ(doomed->HP, 0);
}

} // namespace
} // namespace Quorin
