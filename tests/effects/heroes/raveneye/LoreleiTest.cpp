/*
 * Tests what Lorelei's hits do with debuffs on the target, and the elegy that sounds after two
 * turns.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Lorelei = PlainFigures;

TEST_F(Lorelei, HerHitsRenewDebuffs) {
    // The status starts at 1 round with room up to 3, so a renewed Root shows as 3 and the
    // untouched ATKInc as 1.
    Tune("Root", {{"RoundNum", 1}, {"MaxRoundNum", 3}});
    Tune("ATKInc", {{"RoundNum", 1}, {"MaxRoundNum", 3}});
    auto lorelei = AddKit("Lorelei");
    auto foe = AddEnemy();
    Give(foe, "Root");
    Give(foe, "ATKInc");
    Strike(lorelei, foe);
    EXPECT_EQ(Rounds(foe, "Root"), 3);
    EXPECT_EQ(Rounds(foe, "ATKInc"), 1);
}

TEST_F(Lorelei, WithSpreadCurseHerCriticalHitsCopyThemInstead) {
    Tune("Root", {{"RoundNum", 1}, {"MaxRoundNum", 3}});
    auto lorelei = AddKit("Lorelei", AllRunes);
    auto foe = AddEnemy();
    auto far = AddEnemy({.At = Cell{9, 5}});
    Give(foe, "Root");
    Strike(lorelei, foe);
    EXPECT_EQ(Rounds(foe, "Root"), 1);
    EXPECT_FALSE(Has(far, "Root"));

    // The blow before copied nothing; with Exhaust the next one is critical and carries Exhaust
    // over along with Root.
    Give(foe, "Exhaust");
    Strike(lorelei, foe);
    EXPECT_TRUE(Has(far, "Root") && Has(far, "Exhaust"));
}

TEST_F(Lorelei, TheElegyEndsAfterTwoTurns) {
    Flatten("ElegyBuff");
    for (const bool runes : {false, true}) {
        Clear();
        auto lorelei = AddKit("Lorelei", runes ? AllRunes : Runes());
        auto mate = AddHero({.HP = 100});
        auto foe = AddEnemy({.At = Cell{9, 5}});
        Move(lorelei, Spending(lorelei, "EN PT EN ES"));
        EndTurn();
        EXPECT_EQ(Lost(foe), 0);
        EndTurn();
        // Runes double the damage and trade the mate's 200 healing for Root. They also add 100 in
        // each of the two turns that follow.
        EXPECT_EQ(Lost(foe), runes ? 400 : 200);
        EXPECT_EQ(mate->HP, runes ? 100 : 300);
        EXPECT_EQ(Has(foe, "Root"), runes);

        EndTurn(2);
        EXPECT_EQ(Lost(foe), runes ? 400 + 2 * 100 : 200);
    }
}

} // namespace
} // namespace Quorin
