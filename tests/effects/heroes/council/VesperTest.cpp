/*
 * Tests the shield that healing brings, the stars that land after a channel of two turns, and the
 * cards Vesper leaves when she falls.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Vesper = PlainFigures;

TEST_F(Vesper, ShieldsTheAlliesWhoAreHealed) {
    const std::pair<Runes, int> cases[] = {{{}, 0}, {AllRunes, 25}};
    for (const auto& [runes, ownShare] : cases) {
        Clear();
        auto vesper = AddKit("Vesper", runes);
        auto mate = AddHero({.MaxES = 200});
        auto foe = AddEnemy({.MaxES = 200});
        Begin();
        for (Unit unit : {Unit(vesper), Unit(mate), foe}) Heal(unit, 10);
        // A negative heal must give no shield, or the mate would end above the 50 that came with
        // the heal of 10.
        Heal(mate, -10);
        EXPECT_EQ(mate->ES, 50);
        EXPECT_EQ(vesper->ES, ownShare);
        EXPECT_EQ(foe->ES, 0);
    }
}

TEST_F(Vesper, TheStarsFallAfterTwoTurns) {
    Flatten("StarfallBuff");
    for (const bool runes : {false, true}) {
        Clear();
        auto vesper = AddKit("Vesper", runes ? AllRunes : Runes());
        auto near = AddEnemy({.HP = 2000});
        auto far = AddEnemy({.At = Cell{9, 5}, .HP = 2000});
        Move(vesper, Spending(vesper, "EN EN"));
        EndTurn();
        EXPECT_EQ(Lost(near) + Lost(far), 0);
        EndTurn();
        EXPECT_EQ(Lost(near) + Lost(far), runes ? 2 * 600 : 200 + 200);
        // Runes turn the stars into blows of 600 that may land on either foe, so the far one has
        // lost 0, 600 or 1200 and the remainder is 0. With 2000 health it outlasts them all.
        EXPECT_EQ(Lost(far) % 600, runes ? 0 : 200);
        EXPECT_FALSE(vesper->IsChanneling());
    }
}

TEST_F(Vesper, AfterglowFillsTheHandAsSheFalls) {
    auto vesper = AddKit("Vesper", AllRunes, {.HP = 1});
    // Leaves one hero standing when Vesper falls.
    AddHero();
    auto foe = AddEnemy();
    SetHand("EN EN EN EN EN");
    Strike(foe, vesper);
    EXPECT_EQ(Hand(), "EN EN EN EN EN PT PT PT");
}

} // namespace
} // namespace Quorin
