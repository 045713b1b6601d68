/*
 * Checks Charge and the armour bonus by exact damage, first bare and then with all runes.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Grumm = PlainFigures;

TEST_F(Grumm, ChargePushesOrIsCriticalAndHisArmourAddsToEveryBlow) {
    auto grumm = AddKit("Grumm", {}, {.ARM = 25, .RES = 50});
    auto foe = AddEnemy();
    auto cornered = AddEnemy({.At = Cell{2, 0}});
    Strike(grumm, foe);
    // 40% of his 25 ARM adds 10 to a blow of 100, and likewise to the 200 of Charge.
    EXPECT_EQ(Lost(foe), 110);

    Strike(grumm, foe, "ATK ATK ES");
    EXPECT_EQ(Lost(foe), 110 + 210);
    EXPECT_EQ(foe->Pos(), (Cell{4, 1}));
    EXPECT_FALSE(Has(foe, "Stun"));

    Strike(grumm, cornered, "ATK ATK ES");
    // (200 + 10) x 1.5, as the charge against the cornered foe is critical.
    EXPECT_EQ(Lost(cornered), 315);
}

TEST_F(Grumm, WithAllRunesChargeIsCriticalAndStunsOnTheSpot) {
    auto grumm = AddKit("Grumm", AllRunes, {.ARM = 25, .RES = 50});
    auto foe = AddEnemy();
    Strike(grumm, foe, "ATK ATK ES");
    EXPECT_EQ(Lost(foe), 330); // (200 + 40% of 50) x 1.5
    EXPECT_EQ(foe->Pos(), (Cell{3, 1}));
    EXPECT_TRUE(Has(foe, "Stun"));
    EXPECT_EQ(Layers(grumm, "POWInc"), 1);
}

} // namespace
} // namespace Quorin
