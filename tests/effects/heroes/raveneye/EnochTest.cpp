/*
 * Tests how Enoch drains blood, and how the amount stored decides whether a coffin brings him
 * back. A fixture of its own plays out the casts and the killing blow.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Enoch = PlainFigures;

TEST_F(Enoch, BloodThirstDrainsAndStoresBlood) {
    auto enoch = AddKit("Enoch", {}, {.HP = 500});
    auto foe = AddEnemy();
    SetEnergy(80);
    CastAt(enoch, foe);
    EXPECT_EQ(Lost(foe), 320); // 100 + 20% of 1000 + 20
    EXPECT_EQ(enoch->HP, 820);
    EXPECT_EQ(Count(enoch), 2);

    Ready(enoch);
    CastAt(enoch, foe);
    Heal(enoch, 10);
    EXPECT_EQ(Count(enoch), 2 + 3); // only the skill's own overflow counts
}

TEST_F(Enoch, WithAllRunesHePaysInHealthAndKeepsTheExcessAsShield) {
    auto enoch = AddKit("Enoch", AllRunes, {.HP = 800});
    auto foe = AddEnemy();
    CastAt(enoch, foe);
    // The sum reaches 1080, and the 80 above the maximum becomes shield instead of extra blood.
    EXPECT_EQ(enoch->ES, 800 - 200 + 480 - 1000);
    EXPECT_EQ(Count(enoch), 2);

    enoch->HP = 10;
    Ready(enoch);
    CastAt(enoch, foe);
    // Paying 200 out of 10 health stops at 1, and the heal of 480 comes on top.
    EXPECT_EQ(enoch->HP, 1 + 480);
}

// Stages Enoch's death and keeps him and his killer for the test. Figures are added anew on each
// call, so Clear must come before a second one.
struct EnochsDeath : PlainFigures {
    void DieAfterCasting(int casts, const Runes& runes = {}) {
        enoch = AddKit("Enoch", runes, {.ARM = 7});
        AddHero();
        foe = AddEnemy({.ATK = 5000});
        for (int i = 0; i < casts; ++i) {
            SetEnergy(40);
            Ready(enoch);
            // Kept low so that the drain doesn't overflow. Each cast then stores 2: two casts make
            // 4, and the 2 from one cast is too little for a coffin.
            enoch->HP = 100;
            CastAt(enoch, foe);
        }
        Strike(foe, enoch);
    }

    Actor<Hero> enoch;
    Unit foe;
};

TEST_F(EnochsDeath, HeReturnsFromHisCoffin) {
    const std::pair<Runes, int> cases[] = {{{}, 2}, {AllRunes, 1}};
    for (const auto& [runes, turns] : cases) {
        Clear();
        DieAfterCasting(2, runes);
        auto coffin = UnitAt({2, 1});
        ASSERT_TRUE(coffin);
        EXPECT_EQ(coffin->HP, 1000);
        EXPECT_EQ(coffin->ARM, 7);
        EXPECT_TRUE(coffin->ImmuneBuff("Stun"));
        Give(coffin, "Stun");
        EXPECT_FALSE(Has(coffin, "Stun"));

        // With AllRunes this is EndTurn(0), so the coffin is looked at right away and opens with
        // the next turn.
        EndTurn(turns - 1);
        EXPECT_TRUE(coffin->IsOnMap());
        EndTurn();
        auto reborn = UnitAt({2, 1});
        EXPECT_EQ(reborn.Get(), Battle().Heros[0]);
        EXPECT_EQ(reborn->HP, 1 + 400);
        EXPECT_EQ(reborn->MoveRange, HandSize());
        EXPECT_EQ(Count(reborn), 0);
        EXPECT_EQ(Cost(reborn), runes.empty() ? 40 : 0);
    }
}

TEST_F(EnochsDeath, IsFinalWithTooLittleBloodOrABrokenCoffin) {
    DieAfterCasting(1);
    EXPECT_FALSE(UnitAt({2, 1}));

    Clear();
    DieAfterCasting(2);
    Strike(foe, UnitAt({2, 1}));
    // As long as the return takes without runes, and the cell is still empty.
    EndTurn(2);
    EXPECT_FALSE(UnitAt({2, 1}));
}

} // namespace
} // namespace Quorin
