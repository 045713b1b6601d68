/*
 * Deals with a hero whose attack feeds on his shield, whose pilot may survive the suit, and who
 * builds a robot to supply shields. Runes change each part: more shield goes into the blow, the
 * pilot gives way to extra health, and the robot shoots. Shield values are set by hand just before
 * the step that reads them.
 */
#include "data/HeroInfo.h"
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using IronKayle = PlainFigures;

TEST_F(IronKayle, AddsHisShieldToHisBlows) {
    // With 95 shield, 28 fits 30% rounded down (28.5); AllRunes add all 95 to a blow of 150.
    for (const auto& [runes, damage] : {std::pair(Runes{}, 100 + 28), {AllRunes, 150 + 95}}) {
        Clear();
        const auto hero = AddKit("IronKayle", runes);
        const auto foe = AddEnemy();
        Begin();
        hero->ES = 95;
        Attack(hero, foe);
        EXPECT_EQ(Lost(foe), damage);
    }
}

TEST_F(IronKayle, ThePilotClimbsOutOnceWithTheRunesAndCanWalkTheHand) {
    const auto hero = AddKit("IronKayle", {"DeadlyRay"}, {.HP = 1});
    const auto foe = AddEnemy({.ATK = 2000});
    SetHand("EN EN");
    Attack(foe, hero);
    const Unit pilot = UnitAt({2, 1});
    ASSERT_TRUE(pilot.Get());
    EXPECT_EQ(std::pair(pilot->ID, hero->Info->ID), (std::pair<std::string, std::string>("Kayle", "IronKayle")));
    // Two cards in hand, so a range of 2 shows that the pilot can spend them at once.
    EXPECT_EQ(pilot->MoveRange, 2);
    // The suit's single rune passes to the pilot.
    EXPECT_EQ(As<Hero>(pilot.Get())->RuneState(), (std::array{true, false, false, false}));
    EXPECT_FALSE(Battle().Finished);

    // The pilot leaves no successor, so this second death ends the battle.
    Strike(foe, pilot);
    EXPECT_EQ(Result(), WinInfo::AllDead);
}

TEST_F(IronKayle, NobodyClimbsOutOfAnIronHeroOrOfASuitThatLeaves) {
    for (const auto& [runes, reason] : {std::pair(AllRunes, Reason::Dead), {Runes{}, Reason::Escaped}}) {
        Clear();
        const auto hero = AddKit("IronKayle", runes, {.MaxHP = 301});
        AddHero();
        AddEnemy();
        // AllRunes raise health by half: 301 * 1.5 = 451.5, kept as 451.
        EXPECT_EQ(hero->HP, runes.empty() ? 301 : 451);
        // The init-capture gives the lambda an ordinary variable, as not every compiler lets a
        // lambda capture a structured binding.
        Arrange([&, why = reason] { Battle().RemoveWarrior(hero, why); });
        EXPECT_FALSE(Find("Kayle").Get());
    }
}

TEST_F(IronKayle, HisRobotShieldsTheWeakestWithTheSkillsNumbers) {
    const auto hero = AddKit("IronKayle", {}, {.HP = 100, .MaxES = 300, .ARM = 20});
    AddEnemy();
    SetEnergy(40);
    // This must come before the cast: the robot copies his raised armour, 20 + 15% = 23.
    Give(hero, "ARMInc");
    CastAt(hero, Cell{2, 2});
    const Unit robot = Find("Defender");
    EXPECT_EQ(std::tuple(robot->HP, robot->MaxES, robot->ATK, robot->ARM), std::tuple(200, 300, 100, 23));
    hero->ES = 30;
    EndTurn();
    EXPECT_EQ(hero->ES, 200);
}

TEST_F(IronKayle, HisBattleRobotShootsAndKeepsTheTeamsShieldsUp) {
    const auto hero = AddKit("IronKayle", AllRunes);
    const auto mate = AddHero({.MaxES = 50});
    const auto foe = AddEnemy({.At = Cell{9, 5}});
    Begin();
    mate->ES = 30;
    EndTurn();
    // Baseline without a robot: leftover shield is lost when the turn ends.
    EXPECT_EQ(mate->ES, 0);

    SetEnergy(40);
    CastAt(hero, Cell{3, 1});
    mate->ES = 30;
    EndTurn();
    EXPECT_EQ(std::pair(mate->ES, Lost(foe)), std::pair(30, 150));
}

} // namespace
} // namespace Quorin
