/*
 * Tests Oakhart's regeneration, the link that takes over half of a mate's damage, and the sharing
 * of buffs. The link is set by a move that spends a match, so buffs are given before it and blows
 * come after.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Oakhart = PlainFigures;

TEST_F(Oakhart, RegeneratesFromHarmAndFullyGrownMakesItsNeighboursBleed) {
    for (const auto& [runes, blows, bleeds] :
         {std::tuple(Runes{}, 2, false), {AllRunes, 1, false}, {AllRunes, 2, true}}) {
        Clear();
        const auto hero = AddKit("Oakhart", runes);
        const auto mate = AddHero();
        const auto foe = AddEnemy();
        Give(hero, "POWInc");
        Give(hero, "Root");
        for (int blow = 0; blow < blows; ++blow) Strike(foe, hero);
        // One layer is there before the blows, and each blow adds one. Bleeding needs the runes
        // and three layers: two are not enough, and three without runes do nothing.
        EXPECT_EQ(Layers(hero, "Regeneration"), 1 + blows);
        EndTurn();
        EXPECT_EQ(std::pair(Has(foe, "Bleeding"), Has(mate, "Bleeding")), std::pair(bleeds, false));
    }
}

TEST_F(Oakhart, TakesHalfOfTheLinkedMatesBlowsAgainstItsOwnArmour) {
    for (const auto& [runes, share] : {std::pair(Runes{}, 1), {{"Ironwood"}, 0}}) {
        Clear();
        // With no shield and 100 ARM, half of a blow of 100 reaches Oakhart as 50 and is halved
        // again to 25. Magic skips the armour, so 60 costs both 30, and 25 + 30 = 55.
        const auto hero = AddKit("Oakhart", runes, {.MaxES = 0, .ARM = 100});
        const auto mate = AddHero({.At = Cell{3, 2}});
        const auto foe = AddEnemy();
        Give(hero, "POWInc");
        Move(hero, Spending(hero, "ES PT ES PT"));
        EXPECT_TRUE(Has(mate, "POWInc"));

        Strike(foe, mate);
        EXPECT_EQ(std::pair(Lost(mate), Lost(hero)), std::pair(50, 25 * share));
        Arrange([&] { Battle().DirectDamage(foe, mate, {}, Damage::Magic, 60); });
        EXPECT_EQ(std::pair(Lost(mate), Lost(hero)), std::pair(80, 55 * share));
        Give(mate, "Bleeding");
        Arrange([&] { Battle().DotDamageByDebuff(mate->GetBuffSkill<DotDamageDebuff>()); });
        // The bleeding adds 100 to both sums, again past the armour. Under Ironwood the mate's
        // losses are the same while Oakhart loses nothing.
        EXPECT_EQ(std::pair(Lost(mate), Lost(hero)), std::pair(180, 155 * share));
        Strike(foe, hero);
        EXPECT_EQ(Lost(hero), 155 * share + 50);
    }
}

TEST_F(Oakhart, SharesNoMoreOfAnAttackOnceItsHealthIsUsedUp) {
    const auto hero = AddKit("Oakhart", {"FastProtection"}, {.At = Cell{0, 5}, .HP = 50, .MaxES = 0});
    const auto first = AddHero();
    const auto second = AddHero();
    const auto foe = AddEnemy({.Skills = {"CleaveBuff"}});
    Give(hero, "POWInc");
    Move(hero, Spending(hero, "ES PT"));
    EXPECT_FALSE(Has(first, "POWInc"));
    Attack(foe, first);
    // Oakhart's 50 health covers half of the first 100; nothing is left for the second mate, who
    // takes it all.
    EXPECT_EQ(std::tuple(Lost(first), Lost(second), hero->HP), std::tuple(50, 100, 0));
}

TEST_F(Oakhart, WithSharesItLinksNobodyButSharesItsBuffsEachTurn) {
    const auto hero = AddKit("Oakhart", AllRunes);
    const auto mate = AddHero();
    AddEnemy();
    Give(hero, "POWInc");
    Give(hero, "ARMDec");
    Move(hero, Spending(hero, "ES PT"));
    EXPECT_FALSE(Has(mate, "Intergrowth") || Has(mate, "POWInc"));
    EndTurn();
    // The buff arrives with the end of the turn, not with the move; the debuff stays behind.
    EXPECT_EQ(std::pair(Has(mate, "POWInc"), Has(mate, "ARMDec")), std::pair(true, false));
}

} // namespace
} // namespace Quorin
