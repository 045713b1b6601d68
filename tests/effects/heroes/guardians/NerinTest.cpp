/*
 * Tests what healing past full does for Nerin and the figures around, and a skill that moves
 * debuffs.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Nerin = PlainFigures;

TEST_F(Nerin, ExcessHealingShieldsAndHoldsTheEnemiesAround) {
    const std::pair<Runes, std::string> cases[] = {{{}, "Root"}, {{"HeavyStrike"}, "Stun"}};
    for (const auto& [runes, status] : cases) {
        Clear();
        auto nerin = AddKit("Nerin", runes, {.HP = 990});
        auto mate = AddHero();
        auto beside = AddEnemy();
        auto diagonal = AddEnemy();
        Begin();
        // From 990 the heal of 30 fills 10 and leaves 20 as shield. That overflow also sets off
        // the hold on the neighbour.
        Heal(nerin, 30);
        EXPECT_EQ(nerin->ES, 20);
        EXPECT_TRUE(Has(beside, status));
        EXPECT_FALSE(Has(diagonal, status) || Has(mate, status));
    }
}

TEST_F(Nerin, AStunAnsweredWithHealingHoldsTheNeighboursOnce) {
    // The curse hurts Nerin for the stun, the enchantment heals her past full again, and that overflow must not
    // stun anew: the battle used to recurse until the stack ran out.
    AddRunEffect("Hex");
    WearEnchant("DamagedAddHP50", 50);
    auto nerin = AddKit("Nerin", {"HeavyStrike"});
    auto beside = AddEnemy({.MaxHP = 200});
    Begin();
    Heal(nerin, 30);
    EXPECT_TRUE(Has(beside, "Stun"));
    EXPECT_EQ(nerin->HP, 1000);
    // More than the 30 healed by hand: the second overflow still turns into shield, while the stun
    // is not repeated.
    EXPECT_EQ(nerin->ES, 60);
}

TEST_F(Nerin, PureTideWashesDebuffsOntoTheTarget) {
    auto nerin = AddKit("Nerin", {}, {.HP = 100, .MaxHP = 301});
    auto foe = AddEnemy();
    for (const char* status : {"Bleeding", "ATKDec", "ARMInc"}) Give(nerin, status);
    Strike(nerin, foe, "ES EN");
    EXPECT_EQ(Lost(foe), 150);
    EXPECT_EQ(nerin->HP, 100);
    // Debuffs move rather than copy: both leave Nerin and land on the foe, while the positive
    // ARMInc stays behind.
    EXPECT_TRUE(Has(foe, "Bleeding") && Has(foe, "ATKDec") && Has(nerin, "ARMInc"));
    EXPECT_FALSE(Has(nerin, "Bleeding") || Has(nerin, "ATKDec") || Has(foe, "ARMInc"));
}

TEST_F(Nerin, WithAllRunesTheShieldStrikesAndHeals) {
    auto nerin = AddKit("Nerin", AllRunes, {.HP = 500});
    auto mate = AddHero({.HP = 500});
    auto foe = AddEnemy();
    Strike(nerin, foe, "ES ES EN");
    EXPECT_EQ(Lost(foe), 40);
    EXPECT_EQ(nerin->HP, 540);

    Heal(nerin, 600);
    EXPECT_EQ(nerin->ES, 80);
    // The heal ran past full, 540 + 600, but with all runes no stun follows. The mate gains 80 as
    // the turn ends, as much as the shield holds.
    EXPECT_FALSE(Has(foe, "Stun"));
    EndTurn();
    EXPECT_EQ(mate->HP, 580);
}

} // namespace
} // namespace Quorin
