/*
 * Follows Alta's healing attack, her targeted cast and a requiem that is prepared in one step and
 * sounds at the end of the turn. Allies are placed beside her or diagonally, since her runes widen
 * who benefits. Health starts low enough for a heal to show in full.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Alta = PlainFigures;

TEST_F(Alta, HealsHerListenersByWhatHerBlowsTake) {
    // The blow takes 100, so each listener goes from 500 to 600. The wider column covers the
    // diagonal ally and Alta herself, who gain only with AllRunes.
    for (const auto& [runes, wider] : {std::pair(Runes{}, 500), {AllRunes, 600}}) {
        Clear();
        const auto hero = AddKit("Alta", runes, {.HP = 500});
        const auto near = AddHero({.HP = 500});
        const auto diagonal = AddHero({.At = Cell{1, 2}, .HP = 500});
        Attack(hero, AddEnemy({.ES = 30}));
        EXPECT_EQ(std::tuple(near->HP, diagonal->HP, hero->HP), std::tuple(600, wider, wider));
    }
}

TEST_F(Alta, WarsongRewardsEvenAfterAKill) {
    for (const bool morale : {false, true}) {
        Clear();
        const auto hero = AddKit("Alta", morale ? Runes{"Morale"} : Runes{});
        const auto diagonal = AddHero({.At = Cell{1, 2}});
        const auto foe = AddEnemy({.HP = 200});
        AddEnemy();
        SetEnergy(40);
        SetHand("PT");
        CastAt(hero, foe);
        // The reward has to arrive although the target is already dead: two ATK cards, or with
        // Morale Concentration in their place.
        EXPECT_TRUE(foe->IsDead());
        // With nobody beside her, she alone is encouraged.
        EXPECT_EQ(Hand(), morale ? "PT" : "PT ATK ATK");
        EXPECT_EQ(std::pair(Has(hero, "Concentration"), Has(diagonal, "Concentration")), std::pair(morale, false));
    }
}

TEST_F(Alta, TheRequiemIsSungToAllEnemiesUnlessItIsBroken) {
    Flatten("WarsongBuff");
    for (const bool broken : {false, true}) {
        Clear();
        const auto hero = AddKit("Alta", AllRunes);
        const auto mate = AddHero({.HP = 100});
        const auto near = AddEnemy();
        const auto far = AddEnemy({.At = Cell{9, 5}});
        SetEnergy(100);
        Cast(hero);
        EXPECT_EQ(Lost(near), 0);
        // The cast alone hurts nobody, so a stun landing before the turn ends still cancels the
        // whole effect.
        if (broken) Give(hero, "Stun");
        EndTurn();
        // The mate's rise from 100 to 500 matches the sum of both losses, 200 + 200.
        EXPECT_EQ(std::tuple(Lost(near), Lost(far), mate->HP),
                  broken ? std::tuple(0, 0, 100) : std::tuple(200, 200, 500));
        EXPECT_EQ(Has(hero, "Concentration") && Has(mate, "Concentration"), !broken);
        EXPECT_TRUE(hero->CanAttack());
    }
}

} // namespace
} // namespace Quorin
