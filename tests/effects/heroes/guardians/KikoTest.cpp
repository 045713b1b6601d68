/*
 * Tests how Kiko answers being hurt, with healing and Blind, and how Splendor replaces the hand.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Kiko = PlainFigures;

TEST_F(Kiko, HealsWhenHurtAndBlindsTheAttacker) {
    auto kiko = AddKit("Kiko", {}, {.HP = 500});
    auto foe = AddEnemy();
    auto harmless = AddEnemy({.At = Cell{1, 1}, .ATK = 0});
    Strike(harmless, kiko);
    EXPECT_EQ(kiko->HP, 500);
    EXPECT_FALSE(Has(harmless, "Blind"));

    // The shield soaks up the blow of 100, yet the heal of 100 still comes.
    kiko->ES = 100;
    Strike(foe, kiko);
    EXPECT_EQ(kiko->HP, 600);
    EXPECT_TRUE(Has(foe, "Blind"));

    // The poison takes 100 and brings no heal in return, or health would be back at 600.
    Give(kiko, "Poisoning");
    EndTurn();
    EXPECT_EQ(kiko->HP, 500);

    auto caster = AddEnemy({.At = Cell{5, 5}});
    Arrange([&] { Battle().DirectDamage(caster, nullptr, Warriors{kiko.Get()}, Damage::Magic, 100); });
    // Damage and heal of 100 cancel out here, so the Blind is what shows that the hit was
    // answered.
    EXPECT_EQ(kiko->HP, 500);
    EXPECT_TRUE(Has(caster, "Blind"));
}

TEST_F(Kiko, SelfHealingDoublesTheHealingAndBlindsNobody) {
    auto kiko = AddKit("Kiko", AllRunes, {.HP = 500});
    auto foe = AddEnemy();
    Strike(foe, kiko);
    EXPECT_EQ(kiko->HP, 500 - 100 + 200);
    EXPECT_FALSE(Has(foe, "Blind"));
}

TEST_F(Kiko, SplendorDealsANewHand) {
    const std::tuple<Runes, int, int> cases[] = {
        {{}, 40, 6}, {{"CrystalReload", "EndlessEnergy"}, 20, 8}, {AllRunes, 0, 3}};
    for (const auto& [runes, cost, cards] : cases) {
        Clear();
        auto kiko = AddKit("Kiko", runes);
        AddEnemy();
        SetHand("PT PT PT");
        SetEnergy(50);
        const BattleCard* old = Battle().AvailableCards.back();
        Cast(kiko);
        EXPECT_EQ(Battle().Energy, 50 - cost);
        EXPECT_EQ(HandSize(), cards);
        // With AllRunes three cards replace three, so the count can't tell the hands apart. The
        // old card is looked for by its address, since symbols may recur.
        EXPECT_THAT(Battle().AvailableCards, testing::Not(testing::Contains(old)));
    }
}

} // namespace
} // namespace Quorin
