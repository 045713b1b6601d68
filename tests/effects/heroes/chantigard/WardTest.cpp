/*
 * Fires Ward's shot along a row of four figures, then tests how his runes use the cards in the
 * stash. The stash test depends on order: the turn's end copies the cards, the cast arms the
 * weapon, and the next strike spends them.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Ward = PlainFigures;

TEST_F(Ward, PiercingShotGoesDownTheLine) {
    // Losses run from nearest to furthest. Each figure passed takes 15% off the shot and 100
    // armour halves it: 200, then 170 / 2 = 85, then 144 and 122. Deadeye spares the ally and
    // keeps full force, while Shotgun stops at the first figure.
    const struct {
        Runes Worn;
        std::array<int, 4> Losses;
    } cases[] = {{{}, {200, 85, 144, 122}},
                 {{"Deadeye"}, {0, 100, 200, 200}},
                 {{"Shotgun"}, {200, 0, 0, 0}},
                 {AllRunes, {0, 200, 0, 0}}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Ward", row.Worn);
        const auto mate = AddHero({.At = Cell{4, 1}});
        const auto armoured = AddEnemy({.At = Cell{5, 1}, .ARM = 100});
        const auto third = AddEnemy({.At = Cell{7, 1}});
        const auto last = AddEnemy({.At = Cell{9, 1}});
        SetEnergy(40);
        CastAt(hero, Cell{3, 1});
        EXPECT_EQ((std::array{Lost(mate), Lost(armoured), Lost(third), Lost(last)}), row.Losses);
    }
}

TEST_F(Ward, HisRunesCopyTheStashAndFireIt) {
    for (const bool runed : {false, true}) {
        Clear();
        Rig(&BattlePVE::BeforeGenRandomCardsPerRound, [](int, int& num) { num = 0; });
        const auto hero = AddKit("Ward", runed ? AllRunes : Runes{}, {.Card = "PT"});
        const auto foe = AddEnemy({.At = Cell{4, 1}});
        const auto beside = AddEnemy({.At = Cell{4, 2}});
        SetHand("ES EN");
        Exchange(BattlePVE::HandGroup, 0, BattlePVE::StashGroup, 0);
        // Slot 0 again, because EN has moved up once ES is gone.
        Exchange(BattlePVE::HandGroup, 0, BattlePVE::StashGroup, 1);
        EndTurn();
        EXPECT_EQ(Hand(), runed ? "PT ES EN" : "PT");

        SetEnergy(40);
        // Aimed away from both enemies, so the losses below come from the two strikes alone.
        CastAt(hero, Cell{1, 1});
        EXPECT_EQ(Stash(), "ES EN");
        Strike(hero, foe);
        EXPECT_EQ(Stash(), runed ? "- -" : "ES EN");
        Strike(hero, foe);
        EXPECT_EQ(std::pair(Lost(foe), Lost(beside)), std::pair(200, runed ? 100 : 0));
    }
}

} // namespace
} // namespace Quorin
