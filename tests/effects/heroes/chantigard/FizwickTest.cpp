/*
 * Tests what Fizwick hands to his team: a status at the start of battle, a potion, a spray and a
 * ward against debuffs. Most tests contrast figures that qualify with ones that do not, by side,
 * distance or being a hero. The ward lasts no longer than he does.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Fizwick = PlainFigures;

TEST_F(Fizwick, TakesPrecautionsForHisNeighboursOrForAll) {
    for (const bool runed : {false, true}) {
        Clear();
        const auto hero = AddKit("Fizwick", runed ? AllRunes : Runes{});
        const auto near = AddHero();
        // This hero is not next to him, so he gets the status only with the runes.
        const auto far = AddHero({.At = Cell{1, 2}});
        const auto foe = AddEnemy();
        Begin();
        EXPECT_TRUE(Has(hero, "Precaution") && Has(near, "Precaution"));
        EXPECT_EQ(std::pair(Has(far, "Precaution"), Has(foe, "Precaution")), std::pair(runed, false));
    }
}

TEST_F(Fizwick, HisPotionRaisesAllFourAttributesOfAHero) {
    const auto hero = AddKit("Fizwick");
    const auto mate = AddHero();
    const auto robot = AddAlly();
    AddEnemy();
    SetEnergy(40);
    CastAt(hero, mate);
    EXPECT_EQ((std::array{mate->ARMInc, mate->RESInc, mate->ATKInc, mate->POWInc}), (std::array{15, 15, 15, 15}));
    // The robot is on the team but is no hero, so the potion's filter refuses it.
    EXPECT_FALSE(hero->GetActiveSkill<ISkillWithTargetFilter>()->TargetFilter(robot.Get()));
}

TEST_F(Fizwick, TheSprayerReachesFourCellsAndKeepsTheCorruption) {
    for (const bool corrupts : {false, true}) {
        Clear();
        const auto hero = AddKit("Fizwick", corrupts ? AllRunes : Runes{"Sprayer"});
        const auto mate = AddHero();
        const auto boss = AddBoss();
        const auto near = AddEnemy({.At = Cell{6, 1}});
        const auto far = AddEnemy({.At = Cell{7, 1}});
        SetEnergy(50);
        Cast(hero);
        EXPECT_EQ(Battle().Energy, 0);
        // Each slot samples one attribute, and together they touch all four. The enemies at x 6
        // and 7 straddle the edge of the spray, so the last slot stays 0 in both cases. With
        // AllRunes the enemies lose 15 while the mate gains nothing.
        EXPECT_EQ((std::array{hero->POWInc, mate->POWInc, boss->ARMInc, near->ATKInc, far->RESInc}),
                  corrupts ? (std::array{0, 0, -15, -15, 0}) : (std::array{0, 15, 0, 0, 0}));
    }
}

TEST_F(Fizwick, HisSuitsKeepDebuffsOffTheTeamWhileHeIsThere) {
    const auto hero = AddKit("Fizwick", {"ProtectiveSuit"});
    const auto mate = AddHero({.At = Cell{0, 0}});
    const auto foe = AddEnemy();
    // Give reports whether the status took hold; the mate is far off in the corner and is still
    // covered.
    EXPECT_FALSE(Give(mate, "Stun"));
    EXPECT_TRUE(mate->ImmuneBuff("Root"));
    EXPECT_TRUE(Give(mate, "ATKInc"));
    EXPECT_TRUE(Give(foe, "Stun"));
    // His death must end the protection, so the same stun now lands.
    Arrange([&] { Battle().Force2Die(hero); });
    EXPECT_TRUE(Give(mate, "Stun"));
}

} // namespace
} // namespace Quorin
