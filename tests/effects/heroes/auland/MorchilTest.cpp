/*
 * Pits a hero with Morchil's kit against one foe at a time and reads back statuses, shield and
 * health. The looping tests call Clear before each board, so no row leaks into the next. Runes
 * swap effects rather than just add them: hardening becomes rage, and theft becomes a critical hit
 * with a heal.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Morchil = PlainFigures;

TEST_F(Morchil, BlowsAndTicksHardenOrEnrageHer) {
    // The attack and the burning tick at the turn's end account for one layer each, hence 2 in the
    // pair that applies and 0 in the other.
    for (const auto& [runes, hardened, enraged] : {std::tuple(Runes{}, 2, 0), {AllRunes, 0, 2}}) {
        Clear();
        const auto hero = AddKit("Morchil", runes);
        Attack(AddEnemy(), hero);
        Give(hero, "Burning");
        EndTurn();
        EXPECT_EQ(std::pair(Layers(hero, "RESInc"), Layers(hero, "ARMInc")), std::pair(hardened, hardened));
        EXPECT_EQ(std::pair(Layers(hero, "POWInc"), Layers(hero, "ATKInc")), std::pair(enraged, enraged));
    }
}

TEST_F(Morchil, DragonsbreathWeakensOnlyTheMainTargetOfHerAttacks) {
    for (const bool area : {false, true}) {
        Clear();
        const auto hero = AddKit("Morchil", Runes{"Dragonsbreath"});
        const auto foe = AddEnemy();
        if (area) {
            // Even with the foe as its sole target, an area attack applies neither debuff, though
            // it deals the same 100.
            Arrange([&] { Battle().AttackAll(hero, Targets{foe->AsTarget()}, nullptr); });
        } else {
            Attack(hero, foe);
        }
        EXPECT_EQ(Lost(foe), 100);
        EXPECT_EQ(std::pair(Has(foe, "RESDec"), Has(foe, "ARMDec")), std::pair(!area, !area)) << area;
    }
}

TEST_F(Morchil, SiphonStealsShieldAndBuffsButNoDebuffs) {
    const auto hero = AddKit("Morchil", {}, {.HP = 300});
    const auto foe = AddEnemy({.ES = 30});
    for (const char* status : {"ATKInc", "POWInc", "Stun"}) Give(foe, status);
    Strike(hero, foe, "EN ES PT");
    EXPECT_EQ(std::tuple(Lost(foe), foe->ES, hero->ES, hero->HP), std::tuple(200, 0, 40 + 30, 300));
    EXPECT_TRUE(Has(hero, "ATKInc") && Has(hero, "POWInc") && Has(foe, "Stun"));
    EXPECT_FALSE(Has(foe, "ATKInc") || Has(foe, "POWInc") || Has(hero, "Stun") || Has(foe, "ARMDec"));
}

TEST_F(Morchil, WithHerRunesSiphonIsCriticalStealsNothingAndHealsHerWhenLow) {
    // The rows bracket the healing threshold: at 300 she gains 500, at 310 nothing.
    for (const auto& [before, after] : {std::pair(300, 800), {310, 310}}) {
        Clear();
        const auto hero = AddKit("Morchil", AllRunes, {.HP = before});
        const auto foe = AddEnemy({.ES = 30});
        Strike(hero, foe, "EN ES PT");
        // The foe's shield stays at 30, so nothing was stolen.
        EXPECT_EQ(std::tuple(Lost(foe), foe->ES, hero->HP), std::tuple(300, 30, after));
        EXPECT_TRUE(Has(foe, "RESDec") && Has(foe, "ARMDec"));
    }
}

} // namespace
} // namespace Quorin
