/*
 * Builds up Brannoc's counter by walking with cards, then spends it on a splashing shot, and tests
 * the two-card walk that fills his shield. Count(hero) is what links the steps: walking raises it
 * and firing lowers it.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Brannoc = PlainFigures;

TEST_F(Brannoc, FelBurnsOnTheFirstTargetOfASplashingShot) {
    const struct {
        Runes Worn;
        int Main, Splash, Left;
    } cases[] = {{{}, 400, 100, 0}, {{"FelDepot"}, 160, 160, 3}, {AllRunes, 240, 0, 3}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Brannoc", row.Worn);
        const auto mate = AddHero({.At = Cell{4, 2}});
        const auto foe = AddEnemy({.At = Cell{4, 1}});
        const auto beside = AddEnemy({.At = Cell{5, 1}});
        Move(hero, Spending(hero, "ATK ATK PT ATK"));
        Strike(hero, foe);
        EXPECT_EQ(std::tuple(Lost(foe), Lost(beside), Lost(mate), Count(hero)),
                  std::tuple(row.Main, row.Splash, 0, row.Left));
    }
}

TEST_F(Brannoc, FortFillsHisShieldAndOnlyHisRuneLetsHimFireOnTheMove) {
    for (const bool runed : {false, true}) {
        Clear();
        const auto hero = AddKit("Brannoc", runed ? AllRunes : Runes{});
        AddEnemy();
        Move(hero, Spending(hero, "EN EN"));
        EXPECT_EQ(std::pair(hero->ES, Count(hero)), std::pair(200, runed ? 2 : 0));

        EndTurn();
        EXPECT_TRUE(hero->CanAttack());
        // Writing the path by hand puts him in the middle of a move, where only the runes let him
        // attack.
        hero->MovingPath = {1, 1};
        EXPECT_EQ(hero->CanAttack(), runed);
    }
}

TEST_F(Brannoc, FortOnAFullShieldStillBanksFel) {
    const auto hero = AddKit("Brannoc", {"Preparation"});
    AddEnemy();
    // Nothing is left to fill, yet the walk must still bank 2.
    hero->ES = 200;
    Move(hero, Spending(hero, "EN EN"));
    EXPECT_EQ(std::pair(hero->ES, Count(hero)), std::pair(200, 2));
}

} // namespace
} // namespace Quorin
