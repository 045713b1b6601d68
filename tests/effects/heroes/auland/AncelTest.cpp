/*
 * Tests Ancel's shield from damage dealt, his answer to archers and his four-card pattern, once
 * without runes and once with all of them.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Ancel = PlainFigures;

TEST_F(Ancel, TurnsDamageIntoShieldAndWithHisRuneShieldIntoHealth) {
    for (const auto& [runes, shield, healed] : {std::tuple(Runes{}, 40, 0), {AllRunes, 20, 20}}) {
        Clear();
        const auto hero = AddKit("Ancel", runes, {.HP = 500});
        const auto foe = AddEnemy({.ES = 30});
        Attack(hero, foe);
        EXPECT_EQ(hero->ES, shield);
        EndTurn();
        // The shield is gone after the turn in both cases, but with the runes its 20 points become
        // health: 500 rises to 520.
        EXPECT_EQ(std::pair(hero->HP, hero->ES), std::pair(500 + healed, 0));
    }
}

TEST_F(Ancel, AnEyeForAnEyeReachesAnyArcher) {
    for (const auto& [runes, answer] : {std::pair(Runes{}, 0), {AllRunes, 50}}) {
        Clear();
        const auto hero = AddKit("Ancel", runes, {.Counters = true});
        // At (5, 1) the archer is three cells from the hero, beyond a neighbour's reach, so the
        // answer of 50 can only come from the rune.
        const auto archer = AddEnemy({.At = Cell{5, 1}, .Range = Distances{3}});
        Attack(archer, hero);
        EXPECT_EQ(Lost(archer), answer);
    }
}

TEST_F(Ancel, GloryBlessesHimOrFocusesTheTeam) {
    for (const bool runed : {false, true}) {
        Clear();
        const auto hero = AddKit("Ancel", runed ? AllRunes : Runes{});
        const auto mate = AddHero();
        const auto foe = AddEnemy();
        Strike(hero, foe, "ATK ES PT EN");
        EXPECT_EQ(Lost(foe), 200);
        EXPECT_EQ(std::pair(Has(hero, "Blessing"), Has(mate, "Blessing")), std::pair(!runed, false));
        // The runes replace the Blessing on Ancel alone with Concentration for him and his mate.
        EXPECT_EQ(std::pair(Has(hero, "Concentration"), Has(mate, "Concentration")), std::pair(runed, runed));
    }
}

} // namespace
} // namespace Quorin
