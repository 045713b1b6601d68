/*
 * Exercises the counter a unit gives when it is attacked: who may give one, how strong it is and
 * when it fails to come. A plain blow costs 100, so the attacker's loss reads directly as the
 * counter's percentage.
 */
#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

using CounterAttacks = StatusTest;

TEST_F(CounterAttacks, AnswerOnceAtHalfStrengthEvenAfterActing) {
    const Unit hero = AddHero({.Counters = true});
    const Unit enemy = AddEnemy({.Counters = true});
    Idle(hero);
    // Both units can counter, yet the hero loses only 100: a counter is not itself answered.
    EXPECT_EQ(Blow(enemy, hero), 100);
    EXPECT_EQ(Lost(enemy), 50);

    // The factor is a percentage added to full strength, so 0 makes the second counter cost 100,
    // for 150 in all.
    Rig(&BattlePVE::GetCounterAttackMulti, [](Warrior*, Warrior*, int& multi) { multi = 0; });
    EXPECT_EQ(Blow(enemy, hero), 100);
    EXPECT_EQ(Lost(enemy), 150);
}

TEST_F(CounterAttacks, NeedALivingMainTargetWithTheAttackerInRange) {
    const Unit hero = AddHero({.Range = Distances{1, 2}});
    const Unit distant = AddEnemy({.At = Cell{4, 1}, .Counters = true});
    const Unit beside = AddEnemy({.At = Cell{1, 1}, .Counters = true});
    const Unit dying = AddEnemy({.HP = 100, .Counters = true});
    // The main target is too far away to answer, and the near one is only a side target.
    Sweep(hero, distant, beside);
    Blow(hero, dying);
    EXPECT_EQ(Lost(distant) + Lost(beside), 200);
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(CounterAttacks, StrikeWithTheFactorOfTheirTableRow) {
    for (const auto& [fact, counter] : {std::pair{-50, 50}, {0, 100}, {20, 120}}) {
        SCOPED_TRACE(fact);
        Reset();
        Tune("CounterAttack", {{"FinalDamageFact", fact}});
        const Unit hero = AddHero({.Counters = true});
        const Unit enemy = AddEnemy({.Counters = true});
        Blow(enemy, hero);
        EXPECT_EQ(Lost(enemy), counter);
    }
}

TEST_F(CounterAttacks, SpareAnAttackerThatItsOwnBlowKilled) {
    // The whole blow comes back, so an enemy with 100 HP dies of its own attack before the hero
    // can answer.
    Tune("ReflectPhysic", {{"ReflectPercent", 100}});
    const Unit hero = AddHero({.Counters = true});
    const Unit enemy = AddEnemy({.HP = 100, .Counters = true});
    Give(hero, "ReflectPhysic");
    int attacks = 0;
    Watch(&BattlePVE::BeforeAttack, [&] { ++attacks; });
    Blow(enemy, hero);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(attacks, 1);
}

} // namespace
} // namespace Quorin
