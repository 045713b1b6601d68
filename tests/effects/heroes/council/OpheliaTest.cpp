/*
 * Follows the price of Ragnarok and the doom it lays on a foe, then the control effects her shield
 * turns away.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Ophelia = PlainFigures;

TEST_F(Ophelia, HerAttacksWearDownThePriceOfRagnarok) {
    Tune("RagnarokBuff", {{"Percent", 40}});
    auto ophelia = AddKit("Ophelia");
    auto near = AddEnemy();
    auto far = AddEnemy({.At = Cell{9, 5}, .RES = 100});
    // A strike takes 10 off the price until it rests at 0; the last row shows that it does not go
    // below.
    for (const int cost : {30, 20, 10, 0, 0}) {
        Strike(ophelia, near);
        EXPECT_EQ(Cost(ophelia), cost);
    }
    Ready(ophelia);
    CastAt(ophelia, far);
    EXPECT_EQ(Cost(ophelia), 40);
    EndTurn();
    // The tuned 40 percent comes to 400 although this foe has 100 RES.
    EXPECT_EQ(Lost(far), 400);
}

TEST_F(Ophelia, WithAllRunesTheDoomIsHastenedAndPassesOn) {
    Tune("RagnarokBuff", {{"Percent", 40}});
    auto ophelia = AddKit("Ophelia", AllRunes);
    auto first = AddEnemy({.HP = 450});
    auto far = AddEnemy({.At = Cell{9, 5}});
    auto next = AddEnemy({.At = Cell{5, 1}});
    SetEnergy(100);
    CastAt(ophelia, first);
    EXPECT_EQ(Battle().Energy, 0);

    Strike(ophelia, first);
    // 450 - 100 - 200 = 150 is left, so the second strike kills and the buff moves to the foe at
    // (5, 1), not to the one at (9, 5).
    EXPECT_EQ(first->HP, 450 - 100 - 200);
    Strike(ophelia, first);
    EXPECT_TRUE(first->IsDead());
    EXPECT_TRUE(Has(next, "RagnarokBuff"));
    EXPECT_FALSE(Has(far, "RagnarokBuff"));
}

TEST_F(Ophelia, ShellRefusesControlWhileSheHasShield) {
    auto ophelia = AddKit("Ophelia", AllRunes);
    AddEnemy();
    Begin();
    // A single point of shield is enough to refuse Stun.
    ophelia->ES = 1;
    EXPECT_TRUE(ophelia->ImmuneBuff("Sleep"));
    Give(ophelia, "Stun");
    Give(ophelia, "Root");
    EXPECT_FALSE(Has(ophelia, "Stun"));
    EXPECT_TRUE(Has(ophelia, "Root"));
    ophelia->ES = 0;
    Give(ophelia, "Stun");
    EXPECT_TRUE(Has(ophelia, "Stun"));
}

} // namespace
} // namespace Quorin
