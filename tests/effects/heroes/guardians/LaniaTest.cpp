/*
 * Walks Lania through her shapes, Lionia, Tortonia, Unicornia and back to Lionia, each reached by
 * a move that spends a match. The form string is compared after each shift, so a stat left over
 * from the shape before would show. Her runes and the acted mark are tested apart.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Lania = PlainFigures;

TEST_F(Lania, EachShapeHasItsGiftAndLeavesNothingBehind) {
    const auto hero = AddKit("Lania");
    const auto mate = AddHero({.HP = 100});
    const auto foe = AddEnemy({.ATK = 300});
    const auto shift = [&] { Move(hero, Spending(hero, "ES PT")); };
    const auto form = [&] { return fmt::format("{} {} {} {}", hero->State, hero->ATK, hero->ARM, hero->RES); };

    shift();
    EXPECT_EQ(form(), "Lionia 150 0 0");
    Attack(hero, foe);
    EXPECT_TRUE(Has(foe, "Bleeding"));
    EXPECT_TRUE(hero->ActionDone);

    Ready(hero);
    shift();
    EXPECT_EQ(form(), "Tortonia 100 50 50");
    Strike(foe, hero);
    EXPECT_EQ(std::pair(Layers(hero, "ARMInc"), Layers(hero, "RESInc")), std::pair(1, 1));

    shift();
    EXPECT_EQ(form(), "Unicornia 100 0 0");
    Strike(foe, hero);
    // Still one layer: the blow taken as Tortonia earned it, and this one as Unicornia adds none.
    EXPECT_EQ(Layers(hero, "ARMInc"), 1);
    // A fresh foe is needed, as the first one already bleeds from Lionia's attack.
    const auto fresh = AddEnemy({.At = Cell{4, 1}});
    Attack(hero, fresh);
    EXPECT_EQ(std::pair(Lost(fresh), Has(fresh, "Bleeding")), std::pair(100, false));
    hero->POW = 100;
    EndTurn();
    EXPECT_EQ(mate->HP, 100 + 250);

    shift();
    EXPECT_EQ(form(), "Lionia 150 0 0");
    EndTurn();
    EXPECT_EQ(mate->HP, 350);
}

TEST_F(Lania, HerRunesReverseOrFixHerShapesAndRewardEachMatch) {
    for (const auto& [runes, shape, reward] :
         {std::tuple(Runes{"WildReverse"}, "Unicornia", 0), {AllRunes, "Lionia", 1}}) {
        Clear();
        const auto hero = AddKit("Lania", runes);
        AddEnemy();
        // With AllRunes she has Lionia's 150 ATK before any match. The match leaves her in that
        // shape and pays 10 energy and a card.
        EXPECT_EQ(hero->ATK, reward ? 150 : 100);
        Move(hero, Spending(hero, "ES PT"));
        EXPECT_EQ(hero->State, shape);
        EXPECT_EQ(std::tuple(Battle().Energy, HandSize(), hero->ActionDone), std::tuple(10 * reward, reward, false));
    }
}

TEST_F(Lania, AMatchWaivesOnlyTheNextActedMark) {
    const auto hero = AddKit("Lania");
    const auto foe = AddEnemy({.HP = 5000});
    Attack(hero, foe, Spending(hero, "ES PT"));
    EXPECT_FALSE(hero->ActionDone);
    // The waiver went to the attack before, so this one marks her as acted.
    Attack(hero, foe);
    EXPECT_TRUE(hero->ActionDone);
}

} // namespace
} // namespace Quorin
