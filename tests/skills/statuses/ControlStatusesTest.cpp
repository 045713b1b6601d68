/*
 * Exercises the statuses that limit what a unit may do, and how they change the damage it takes
 * and the counter it gives. A plain blow costs 100 and a counter 50, so the expected losses show
 * which modifier applied. Lost adds up over a test, while Blow measures a single attack. The later
 * tests cover how long these statuses last, what ends them and what happens when the same one is
 * added twice.
 */
#include "battle/units/WarriorEx.h"
#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

using ControlStatuses = StatusTest;

// The attacker has no counter of its own, so its losses come only from the enemy. Blind shows that
// being able to attack does not imply a counter.
TEST_F(ControlStatuses, EachTakesItsOwnFreedomsAndChangesTheBlow) {
    const struct {
        const char* ID;
        bool Moves, Attacks;
        int Taken, Counter;
    } cases[] = {{"Stun", false, false, 100, 0},  {"Freeze", false, false, 50, 0}, {"Sleep", false, false, 150, 0},
                 {"Root", false, true, 100, 50},  {"Blind", true, true, 100, 0},   {"Taunt", true, true, 100, 50},
                 {"Exhaust", true, true, 150, 50}};
    for (const auto& status : cases) {
        SCOPED_TRACE(status.ID);
        Reset();
        const Unit hero = AddHero();
        const Unit enemy = AddEnemy({.Counters = true});
        const Unit bystander = AddEnemy();
        Put(enemy, status.ID);

        EXPECT_EQ(enemy->CanMove(), status.Moves);
        EXPECT_EQ(enemy->CanAttack(), status.Attacks);
        EXPECT_EQ(enemy->CanFireSkill(), status.Attacks) << "casting goes with attacking";
        EXPECT_TRUE(bystander->CanMove());
        EXPECT_EQ(Blow(hero, enemy), status.Taken);
        // This has to be read before the enemy attacks in turn, because that blow would add
        // another 100 to the same sum.
        EXPECT_EQ(Lost(hero), status.Counter);
        if (status.Attacks) {
            EXPECT_EQ(Blow(enemy, hero), 100);
        }
    }
}

TEST_F(ControlStatuses, OneRoundOnAnEnemyCostsItOneTurn) {
    const Unit hero = AddHero();
    // The round must outlast the enemy's own turn: it skips the first one and strikes for 100 in
    // the second.
    Put(AddEnemy({.AI = "NormalNpcMonster"}), "Stun", 1);
    EndTurn();
    EXPECT_EQ(Lost(hero), 0);
    EndTurn();
    EXPECT_EQ(Lost(hero), 100);
}

TEST_F(ControlStatuses, FireAndIceDriveEachOtherOff) {
    const Unit hero = AddHero();
    Put(hero, "Freeze");
    Put(hero, "Burning");
    EXPECT_FALSE(Has(hero, "Freeze"));
    Put(hero, "Freeze");
    EXPECT_FALSE(Has(hero, "Burning"));
    EXPECT_TRUE(Has(hero, "Freeze"));
}

TEST_F(ControlStatuses, OnlyAnAttackWakesASleeper) {
    const Unit hero = AddHero();
    const Unit sleeper = AddEnemy();
    Put(sleeper, "Sleep", 5);
    Put(sleeper, "Poisoning", 1);
    // Neither direct damage nor the poison tick during EndTurn counts as an attack, so both leave
    // the sleep in place.
    Arrange([&] { Battle().DirectDamage(hero, sleeper, {}, Damage::Physic, 10); });
    EndTurn();
    EXPECT_TRUE(Has(sleeper, "Sleep"));
    Blow(hero, sleeper);
    EXPECT_FALSE(Has(sleeper, "Sleep"));
}

// A sleeper takes 150 even as a side target, whereas Exhaust raises the damage only for the main
// target: 150 there, 100 here.
TEST_F(ControlStatuses, ASideHitIsCriticalOnASleeperButNotOnTheExhausted) {
    const Unit hero = AddHero();
    const Unit main = AddEnemy({.Counters = true});
    const Unit sleeper = AddEnemy();
    const Unit exhausted = AddEnemy();
    Put(sleeper, "Sleep");
    Put(exhausted, "Exhaust");

    Sweep(hero, main, sleeper);
    EXPECT_EQ(Lost(sleeper), 150);
    EXPECT_FALSE(Has(sleeper, "Sleep"));
    EXPECT_EQ(Lost(main), 100);
    EXPECT_EQ(Lost(hero), 50) << "the main target still strikes back";

    Sweep(hero, main, exhausted);
    EXPECT_EQ(Lost(exhausted), 100);
}

TEST_F(ControlStatuses, ADrowsyUnitHasItsTurnAndThenSleepsTheFullTime) {
    // With a single round, a sleep that was counted down in the turn it began would be gone before
    // it cost the enemy anything.
    Tune("Sleep", {{"RoundNum", 1}, {"MaxRoundNum", 1}});
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy({.AI = "NormalNpcMonster"});
    Give(enemy, "SleepAfterActionDone");

    EndTurn();
    EXPECT_EQ(Lost(hero), 100);
    // The enemy has acted and fallen asleep, and the full round is still ahead of it.
    EXPECT_EQ(Rounds(enemy, "Sleep"), 1);
    EXPECT_FALSE(Has(enemy, "SleepAfterActionDone"));
    EndTurn();
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_FALSE(Has(enemy, "Sleep"));
}

TEST_F(ControlStatuses, ATauntCanSpareDelroyAlone) {
    const Unit delroy = AddHero({.Named = "Delroy"});
    const Unit other = AddHero({.At = Cell{4, 1}});
    const Unit enemy = AddEnemy();
    Put(enemy, "Taunt", 1);
    EXPECT_EQ(Blow(enemy, delroy), 100);
    // The one-round taunt runs out here, so the next one starts afresh instead of merging into it.
    EndTurn();

    Put<Taunt>(enemy, "Taunt", 1, [](Taunt& taunt) { taunt.HalfDamage2Delroy = true; });
    EXPECT_EQ(Blow(enemy, delroy), 50);
    EXPECT_EQ(Blow(enemy, other), 100);
}

TEST_F(ControlStatuses, AStunOnAStunnedUnitLengthensItOnlyUpToTheFirstOnesLimit) {
    const Unit enemy = AddEnemy();
    // Put has set both numbers to 1. Raising only the maximum leaves room for one more round.
    Put(enemy, "Stun", 1, [](CountDownBuff& stun) { stun.MaxRoundNum = 2; });
    const Buff* first = enemy->GetBuffByID("Stun");
    Put(enemy, "Stun", 3);
    EXPECT_EQ(enemy->GetBuffByID("Stun"), first);
    // The first status object stays and keeps its own maximum, so the three rounds offered are cut
    // to 2. A shorter stun added later does not reduce them.
    EXPECT_EQ(Rounds(enemy, "Stun"), 2);
    Put(enemy, "Stun", 1);
    EXPECT_EQ(Rounds(enemy, "Stun"), 2);
}

TEST_F(ControlStatuses, ATauntLeadsToItsFirstTaunterOnlyWhileThatLives) {
    const Unit first = AddHero();
    const Unit second = AddHero();
    const Unit enemy = AddEnemy();
    // The Actor becomes a plain pointer only when this lambda runs, so during a replay TauntBy
    // gets the replay's own warrior.
    Put<Taunt>(enemy, "Taunt", 3, [&](Taunt& taunt) { taunt.TauntBy = first; });
    Put<Taunt>(enemy, "Taunt", 3, [&](Taunt& taunt) { taunt.TauntBy = second; });
    EXPECT_EQ(WarriorEx::TauntBy(enemy), first.Get());

    Arrange([&] { Battle().Force2Die(first); });
    EXPECT_EQ(WarriorEx::TauntBy(enemy), nullptr);
    // The status outlives its taunter; only the unit it points to is gone.
    EXPECT_TRUE(Has(enemy, "Taunt"));
}

} // namespace
} // namespace Quorin
