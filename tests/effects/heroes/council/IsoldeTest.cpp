/*
 * Covers Isolde's freezing strike, the thaw she gives allies at the end of a turn, and her own
 * immunity. Freezing spreads from the target to its direct neighbours, allies included. With
 * AllRunes she stops freezing and instead heals the team and strikes for double.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Isolde = PlainFigures;

TEST_F(Isolde, FreezesAllAroundTheTargetAndThawsHerOwn) {
    // Two rounds would carry the freeze past this turn's end, so its absence there is her doing.
    Tune("Freeze", {{"RoundNum", 2}, {"MaxRoundNum", 2}});
    auto isolde = AddKit("Isolde");
    auto mate = AddHero({.At = Cell{3, 0}, .MaxES = 100});
    auto foe = AddEnemy();
    auto beside = AddEnemy();
    auto diagonal = AddEnemy({.At = Cell{4, 2}});
    Strike(isolde, foe, "EN PT EN");
    EXPECT_EQ(Lost(foe), 200);
    EXPECT_TRUE(Has(foe, "Freeze") && Has(beside, "Freeze") && Has(mate, "Freeze"));
    EXPECT_FALSE(Has(isolde, "Freeze") || Has(diagonal, "Freeze"));

    EndTurn();
    EXPECT_FALSE(Has(mate, "Freeze"));
    // The thawed ally gets 20, a fifth of a MaxES of 100.
    EXPECT_EQ(mate->ES, 20);
    EXPECT_EQ(isolde->ES, 0);
}

TEST_F(Isolde, AKillFreezesNobodyAndAnImmuneTargetTakesACriticalHit) {
    auto isolde = AddKit("Isolde");
    // An ordinary target loses 200 to this strike, so 300 health falls only if immunity makes the
    // hit critical.
    auto foe = AddEnemy({.HP = 300, .Skills = {"ImmuneFreeze"}});
    auto beside = AddEnemy();
    auto inTheCorner = AddEnemy({.At = Cell{9, 0}});
    Strike(isolde, foe, "EN PT EN");
    EXPECT_TRUE(foe->IsDead());
    EXPECT_FALSE(Has(beside, "Freeze") || Has(inTheCorner, "Freeze"));
}

TEST_F(Isolde, WithAllRunesSheHealsEveryoneAndStrikesDouble) {
    auto isolde = AddKit("Isolde", AllRunes, {.Counters = true});
    auto mate = AddHero({.HP = 500});
    auto foe = AddEnemy();
    Strike(foe, isolde);
    EXPECT_EQ(mate->HP, 700);
    EXPECT_EQ(Lost(foe), 100); // half a blow, doubled

    Strike(isolde, foe, "PT");
    EXPECT_EQ(Lost(foe), 100 + 400);
    EXPECT_FALSE(Has(foe, "Freeze"));
}

TEST_F(Isolde, CannotBeFrozenEvenInAPreviewAndThawsNobodyWhileControlled) {
    // Long durations keep both statuses from running out by themselves; otherwise the frozen mate
    // would not prove that her stun prevented the thaw.
    Tune("Freeze", {{"RoundNum", 5}, {"MaxRoundNum", 5}});
    Tune("Stun", {{"RoundNum", 5}, {"MaxRoundNum", 5}});
    auto isolde = AddKit("Isolde");
    auto mate = AddHero({.At = Cell{3, 0}, .MaxES = 100});
    AddEnemy();
    // The preview returns a verdict for a status that has not been given yet.
    const auto preview = [&](Unit unit) { return Battle().SimulateAddBuff(Battle().Create("Freeze", unit)); };
    EXPECT_EQ(preview(isolde), Battle::SimAddBuffResult::Immuned);
    EXPECT_EQ(preview(mate), Battle::SimAddBuffResult::Add);

    Give(mate, "Freeze");
    Give(isolde, "Stun");
    EndTurn();
    EXPECT_TRUE(Has(mate, "Freeze"));
    EXPECT_EQ(mate->ES, 0);
}

} // namespace
} // namespace Quorin
