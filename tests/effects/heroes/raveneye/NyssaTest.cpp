/*
 * Checks Nyssa's poisoning sting and the caress that carries her to a chosen cell, first bare,
 * then with runes, which change its range and price and what poison does. Where the table is
 * tuned, that comes before the hero is made.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Nyssa = PlainFigures;

TEST_F(Nyssa, HerSecondStingDrawsCards) {
    auto nyssa = AddKit("Nyssa");
    auto foe = AddEnemy();
    Strike(nyssa, foe, "PT PT");
    EXPECT_TRUE(Has(foe, "Poisoning"));
    EXPECT_EQ(HandSize(), 0);
    Strike(nyssa, foe);
    // The first strike poisoned foe and left the hand empty; this one meets a poisoned foe and
    // draws two.
    EXPECT_EQ(HandSize(), 2);
}

TEST_F(Nyssa, AStingThatKillsPoisonsNothing) {
    auto nyssa = AddKit("Nyssa");
    auto foe = AddEnemy({.HP = 100});
    Strike(nyssa, foe);
    EXPECT_TRUE(foe->IsDead());
    EXPECT_FALSE(Has(foe, "Poisoning"));
}

TEST_F(Nyssa, TheCaressLullsThoseBesideTheChosenCellAndStabsTheSleepless) {
    auto nyssa = AddKit("Nyssa");
    auto sleeper = AddEnemy();
    auto sleepless = AddEnemy({.At = Cell{5, 1}, .Skills = {"ImmuneSleep"}});
    auto diagonal = AddEnemy();
    SetEnergy(40);
    CastAt(nyssa, Cell{4, 1});
    EXPECT_EQ(nyssa->Pos(), (Cell{4, 1}));
    EXPECT_TRUE(Has(sleeper, "Sleep"));
    EXPECT_EQ(Lost(sleeper), 0);
    EXPECT_EQ(Lost(sleepless), 100);
    EXPECT_FALSE(Has(diagonal, "Sleep"));
}

TEST_F(Nyssa, WithAllRunesPoisonBitesAtOnceAndHealsHerTeam) {
    Tune("DeadlyCaress", {{"Range", 11}});
    auto nyssa = AddKit("Nyssa", AllRunes);
    auto mate = AddHero({.HP = 100});
    auto beside = AddEnemy({.At = Cell{6, 1}, .Skills = {"ImmuneSleep"}});
    auto far = AddEnemy({.At = Cell{9, 5}});
    Give(far, "Poisoning");
    for (const char* status : {"Poisoning", "Bleeding", "Burning"}) Give(mate, status);
    EXPECT_EQ(nyssa->GetActiveSkill<ISkillWithRange>()->Range, (Distances{1, 2, 3}));

    SetEnergy(50);
    CastAt(nyssa, Cell{5, 1});
    EXPECT_EQ(Battle().Energy, 0);
    EXPECT_EQ(Lost(beside), 100);
    EXPECT_EQ(Lost(far), 100);

    EndTurn();
    // The three statuses heal by 100, 200 and 200 instead of hurting, so 100 grows to 600.
    EXPECT_EQ(mate->HP, 100 + 100 + 200 + 200);
    // far lost 100 to the cast itself and loses another 100 at the turn's end.
    EXPECT_EQ(Lost(far), 200);
}

TEST_F(Nyssa, LeavingTheBattleGivesShiftsRangeAndPriceBack) {
    Tune("DeadlyCaress", {{"Range", 12}});
    auto nyssa = AddKit("Nyssa", {"Shift"});
    auto* caress = nyssa->GetDefaultActiveSkill();
    // Held by reference, so the check after the removal reads the skill's present range and not a
    // copy.
    const Distances& range = nyssa->GetActiveSkill<ISkillWithRange>()->Range;
    EXPECT_EQ(range, (Distances{1, 2, 3}));
    EXPECT_EQ(caress->FireCost(), 50);

    // A price changed in the meantime does not survive the undo.
    Arrange([&] { caress->SetFireCost(35); });
    Arrange([&] { Battle().RemoveWarrior(nyssa); });
    EXPECT_EQ(range, (Distances{1, 2}));
    // The undo restores the price of 40 outright; taking the rune's 10 off the changed 35 would
    // give 25.
    EXPECT_EQ(caress->FireCost(), 40);
}

} // namespace
} // namespace Quorin
