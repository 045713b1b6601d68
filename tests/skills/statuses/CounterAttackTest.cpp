#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

using CounterAttacks = StatusTest;

TEST_F(CounterAttacks, AnswerOnceAtHalfStrengthEvenAfterActing) {
    const Unit hero = AddHero({.Counters = true});
    const Unit enemy = AddEnemy({.Counters = true});
    Idle(hero);
    EXPECT_EQ(Blow(enemy, hero), 100);
    EXPECT_EQ(Lost(enemy), 50);

    Rig(&BattlePVE::GetCounterAttackMulti, [](Warrior*, Warrior*, int& multi) { multi = 0; });
    EXPECT_EQ(Blow(enemy, hero), 100);
    EXPECT_EQ(Lost(enemy), 150);
}

TEST_F(CounterAttacks, NeedALivingMainTargetWithTheAttackerInRange) {
    const Unit hero = AddHero({.Range = Distances{1, 2}});
    const Unit distant = AddEnemy({.At = Cell{4, 1}, .Counters = true});
    const Unit beside = AddEnemy({.At = Cell{1, 1}, .Counters = true});
    const Unit dying = AddEnemy({.HP = 100, .Counters = true});
    Sweep(hero, distant, beside);
    Blow(hero, dying);
    EXPECT_EQ(Lost(distant) + Lost(beside), 200);
    EXPECT_EQ(Lost(hero), 0);
}

} // namespace
} // namespace Quorin
