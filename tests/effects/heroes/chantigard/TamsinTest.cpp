/*
 * Tracks the miles Tamsin gathers by walking or by her hook, and how they raise her damage.
 * Without runes a mile adds 15% and the next attack, counters included, uses them all up. With
 * AllRunes each step gives two miles worth 5% apiece, and they are kept.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Tamsin = PlainFigures;

TEST_F(Tamsin, HerMilesStrengthenHerNextAttackOrAllOfThem) {
    // Five steps give 5 * 15% = 75% for one blow, or 10 * 5% = 50% for both.
    for (const auto& [runes, first, second] : {std::tuple(Runes{}, 175, 100), {AllRunes, 150, 150}}) {
        Clear();
        const auto hero = AddKit("Tamsin", runes);
        const auto foe = AddEnemy();
        Strike(hero, foe, "PT PT PT PT PT");
        EXPECT_EQ(Lost(foe), first);
        Strike(hero, foe);
        EXPECT_EQ(Lost(foe), first + second);
    }
}

TEST_F(Tamsin, ACounterAttackAlsoSpendsHerMiles) {
    const auto hero = AddKit("Tamsin", {}, {.Counters = true});
    const auto foe = AddEnemy();
    Move(hero, Spending(hero, "PT PT PT"));
    Strike(foe, hero);
    // 50 * 1.45 = 72.5, of which 72 counts.
    EXPECT_EQ(Lost(foe), 72); // half a blow, +45%
    Strike(hero, foe);
    EXPECT_EQ(Lost(foe), 72 + 100);
}

TEST_F(Tamsin, ClarityDrawsFromTwentyMilesOn) {
    // With the random cards of the round cut to none, they cannot blur the hand count.
    Rig(&BattlePVE::BeforeGenRandomCardsPerRound, [](int, int& num) { num = 0; });
    const auto hero = AddKit("Tamsin", AllRunes);
    AddEnemy();
    // Miles carry over between turns: 10 after the first walk, 20 after the second, when the hand
    // reaches 3.
    for (const int hand : {1, 3}) {
        Move(hero, Spending(hero, "PT PT PT PT PT"));
        EndTurn();
        EXPECT_EQ(HandSize(), hand);
    }
    EXPECT_EQ(Count(hero), 20);
}

TEST_F(Tamsin, HerHookPullsHerToTheFirstObstacle) {
    enum Stop { Edge, Water, Mate, Foe, FoeBeside };
    // She starts at x 2. An obstacle at x 8 stops her at 7, five cells on; the open lane takes her
    // to the edge at 9, seven cells on. With AllRunes that is 10 or 14 miles, and 20 of the 40
    // energy returns unless a figure stopped her.
    const struct {
        Runes Worn;
        Stop By;
        int X, Miles, Energy, Damage;
    } cases[] = {{{}, Edge, 9, 7, 0, 0},
                 {{}, Foe, 7, 0, 0, 175},
                 {AllRunes, Edge, 9, 14, 20, 0},
                 {AllRunes, Water, 7, 10, 20, 0},
                 {AllRunes, Mate, 7, 10, 0, 0},
                 {AllRunes, Foe, 7, 10, 0, 150},
                 // The first cell already stops the hook: she stays, strikes and gets nothing back.
                 {AllRunes, FoeBeside, 2, 0, 0, 100}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Tamsin", row.Worn);
        // Figures that are not the obstacle of the row stand off her lane.
        const auto mate = AddHero({.At = Cell{8, row.By == Mate ? 1 : 4}});
        const auto foe = AddEnemy({.At = row.By == FoeBeside ? Cell{3, 1} : Cell{8, row.By == Foe ? 1 : 5}});
        if (row.By == Water) SetTile({8, 1}, TileType::LowLand);
        SetEnergy(40);
        CastAt(hero, Cell{3, 1});
        EXPECT_EQ(std::tuple(hero->Pos().X, Count(hero), Battle().Energy, Lost(foe), Lost(mate)),
                  std::tuple(row.X, row.Miles, row.Energy, row.Damage, 0));
    }
}

} // namespace
} // namespace Quorin
