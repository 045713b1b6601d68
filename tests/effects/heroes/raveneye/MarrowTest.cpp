/*
 * Plays Marrow's sweep and strike through small battles and compares lost health, statuses and
 * healing with worked figures. Units, wounds and layers stay from one cast to the next, so later
 * sums build on earlier ones.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Marrow = PlainFigures;

TEST_F(Marrow, SweepSundersEveryEnemyInReachAndIsCriticalOnALoneOne) {
    auto marrow = AddKit("Marrow");
    auto mate = AddHero();
    auto near = AddEnemy({.HP = 200});
    auto next = AddEnemy();
    auto far = AddEnemy({.At = Cell{5, 1}});
    SetEnergy(80);
    Cast(marrow);
    EXPECT_TRUE(near->IsDead());
    EXPECT_EQ(Lost(next), 200);
    EXPECT_EQ(Lost(far) + Lost(mate), 0);
    EXPECT_TRUE(Has(next, "ARMDec") && Has(next, "RESDec"));

    Ready(marrow);
    Cast(marrow);
    // near has fallen and far is out of reach, so next stands alone: the 200 of the first sweep
    // becomes 300, half as much again.
    EXPECT_EQ(Lost(next), 200 + 300);
    Strike(marrow, next);
    EXPECT_EQ(Layers(next, "ARMDec"), 3);
}

TEST_F(Marrow, SweepHitsABossOnEachCellInReach) {
    auto marrow = AddKit("Marrow");
    auto boss = AddBoss();
    SetEnergy(40);
    Cast(marrow);
    EXPECT_EQ(Lost(boss), 3 * 200);
}

TEST_F(Marrow, OneKillAmongSeveralSharesThePlunderOnce) {
    auto marrow = AddKit("Marrow", {"Plunder"}, {.HP = 500});
    auto mate = AddHero({.HP = 500});
    auto victim = AddEnemy({.HP = 200});
    auto others = std::array{AddEnemy(), AddEnemy({.At = Cell{2, 0}})};
    WearAttr("DrugFixedHP", 10);
    SetEnergy(40);
    Cast(marrow);
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(std::pair(Lost(others[0]), Lost(others[1])), std::pair(200, 200));
    // One of the three struck dies, so each hero gains 10 once: 500 becomes 510.
    EXPECT_EQ(std::pair(marrow->HP, mate->HP), std::pair(510, 510));
}

TEST_F(Marrow, WithAllRunesHeCutsWithChaosIgnoresReflectionAndSharesThePlunder) {
    auto marrow = AddKit("Marrow", AllRunes, {.HP = 500});
    auto mate = AddHero({.HP = 500});
    auto foe = AddEnemy({.HP = 400, .ARM = 100, .Skills = {"ReflectPhysic"}});
    AddEnemy({.At = Cell{9, 5}});
    WearAttr("DrugFixedHP", 10);
    SetEnergy(80);
    Cast(marrow);
    EXPECT_EQ(foe->HP, 400 - 150 - 75); // critical; armour halves the physical half
    EXPECT_FALSE(Has(foe, "ARMDec"));
    EXPECT_TRUE(Has(marrow, "Inspiration"));
    EXPECT_EQ(marrow->HP, 500);

    Ready(marrow);
    Cast(marrow);
    // The first cast left foe 175 health, less than the 225 a cast takes, so this one kills and 10
    // goes to each hero.
    EXPECT_EQ(marrow->HP, 510);
    EXPECT_EQ(mate->HP, 510);
}

} // namespace
} // namespace Quorin
