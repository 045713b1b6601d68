/*
 * Tests how Barlok's skill changes his weapon, and with it his range, his free card and his buffs,
 * and what his runes add.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Barlok = PlainFigures;

TEST_F(Barlok, HisWeaponDecidesHisFreeCardAndChangingItIsNoAction) {
    // No random cards are dealt, so the hand shows just the units' own cards and the one from his
    // weapon.
    Rig(&BattlePVE::BeforeGenRandomCardsPerRound, [](int, int& num) { num = 0; });
    const auto hero = AddKit("Barlok", {}, {.Card = "PT"});
    AddEnemy();
    SetEnergy(80);
    EXPECT_EQ(Hand(), "PT ATK");

    Cast(hero);
    EXPECT_EQ(std::pair(hero->State, hero->AttackRange), std::pair(std::string("BarlokArcher"), Distances{2, 3}));
    EXPECT_FALSE(hero->ActionDone);
    EndTurn();
    EXPECT_EQ(Hand(), "PT EN");

    Cast(hero);
    EXPECT_EQ(hero->AttackRange, Distances{1});
    EXPECT_EQ(Layers(hero, "POWInc"), 2);
}

TEST_F(Barlok, TheSpeechOverridesTheVersatileCommander) {
    for (const auto& [runes, hand] : {std::pair(Runes{"VersatileCommander"}, "PT ES EN ATK"), {AllRunes, "ES"}}) {
        Clear();
        Rig(&BattlePVE::BeforeGenRandomCardsPerRound, [](int, int& num) { num = 0; });
        AddKit("Barlok", runes, {.Card = "PT"});
        const auto mate = AddHero({.Card = "ES"});
        AddEnemy();
        Begin();
        // With all the runes even Barlok's own PT is missing: the mate's ES is the whole hand, and
        // the mate gets both buffs instead.
        EXPECT_EQ(Hand(), hand);
        EXPECT_EQ(Has(mate, "POWInc") && Has(mate, "ATKInc"), runes == AllRunes);
    }
}

TEST_F(Barlok, AdamantFillsHisShieldAndInvasionNeedsThreeBuffs) {
    const auto hero = AddKit("Barlok", AllRunes);
    const auto mate = AddHero({.At = Cell{3, 2}});
    const auto foe = AddEnemy({.Counters = true});
    SetEnergy(40);
    Cast(hero);
    EXPECT_EQ(hero->State, "BarlokSpearmen");
    EXPECT_EQ(hero->ES, 200);

    Strike(mate, foe);
    EXPECT_EQ(Lost(mate), 50);
    Give(hero, "RESInc");
    Strike(mate, foe);
    // The foe's counter cost the mate 50 the first time. The loss stays at 50, so the second
    // strike went unanswered, now that RESInc has been added to Barlok's buffs.
    EXPECT_EQ(Lost(mate), 50);
}

} // namespace
} // namespace Quorin
