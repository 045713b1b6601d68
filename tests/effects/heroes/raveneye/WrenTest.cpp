/*
 * Follows Wren's strikes blow by blow, without and with runes; health carries over, so each
 * expected figure builds on the one before.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Wren = PlainFigures;

TEST_F(Wren, IsCriticalOnTheHealthierAndTheMarked) {
    auto wren = AddKit("Wren", {}, {.HP = 850});
    auto foe = AddEnemy();
    Strike(wren, foe);
    EXPECT_EQ(foe->HP, 850);
    Strike(wren, foe, "ATK PT");
    // Both stood at 850, so the foe was no healthier and the 200 stayed uncritical.
    EXPECT_EQ(foe->HP, 650);
    EXPECT_EQ(wren->ES, 0);

    Strike(wren, foe, "ATK PT");
    EXPECT_EQ(foe->HP, 350);
    EXPECT_EQ(wren->ES, 200);
}

TEST_F(Wren, WithAllRunesSheMarksForEnergyAndExecutes) {
    auto wren = AddKit("Wren", AllRunes, {.HP = 1});
    auto foe = AddEnemy();
    SetEnergy(9);
    EndTurn();
    Strike(wren, foe);
    // 9 energy buys no mark, so the blow stays at 100; the 10 below are spent when the turn ends.
    EXPECT_EQ(foe->HP, 900);

    SetEnergy(10);
    EndTurn();
    EXPECT_EQ(Battle().Energy, 0);
    Strike(wren, foe);
    EXPECT_EQ(foe->HP, 700); // critical, at +100%

    auto weakened = AddEnemy({.At = Cell{2, 0}, .HP = 300});
    Strike(wren, weakened, "ES ATK PT");
    EXPECT_TRUE(weakened->IsDead());
    EXPECT_EQ(Hand(), "ES ATK PT");
}

} // namespace
} // namespace Quorin
