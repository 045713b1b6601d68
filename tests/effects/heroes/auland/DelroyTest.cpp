/*
 * Tests Delroy's taunt, the lookup of his pattern skill, and the damage and stun of ShieldBash
 * with different runes.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Delroy = PlainFigures;

TEST_F(Delroy, TauntsWhomHeHitsAndWithHisRuneTakesHalfFromThem) {
    for (const auto& [runes, taken] : {std::pair(Runes{}, 100), {{"Resourcefulness"}, 50}}) {
        Clear();
        const auto hero = AddKit("Delroy", runes);
        const auto foe = AddEnemy();
        Attack(hero, foe);
        EXPECT_EQ(WarriorEx::TauntBy(foe), hero.Get());
        Attack(foe, hero);
        EXPECT_EQ(Lost(hero), taken);
    }
}

TEST_F(Delroy, HisPatternSkillIsFoundAgainOnceHisBuffsChange) {
    const auto hero = AddKit("Delroy", {});
    PatternSkill* bash = hero->PatternSkill();
    ASSERT_NE(bash, nullptr);
    EXPECT_EQ(bash->ID, "ShieldBash");
    Give(hero, "Stun");
    // An unrelated buff must not change the answer.
    EXPECT_EQ(hero->PatternSkill(), bash);

    Battle().RemoveBuff(bash);
    EXPECT_EQ(hero->PatternSkill(), nullptr);
    Give(hero, "ShieldBash");
    EXPECT_EQ(hero->PatternSkill(), hero->GetBuffByID("ShieldBash"));
    // The comparison above would also hold if both sides were null, so this rules that out.
    EXPECT_NE(hero->PatternSkill(), nullptr);
}

TEST_F(Delroy, ShieldBashStunsOrElseIsCritical) {
    // The order of the cards matters: ATK ES is a plain blow of 100. The bash takes one and a half
    // times his 45 armour and 31 resistance, rounded down to 67 and 46, together 113. Where it
    // cannot stun, or with ShatteringSmash, it is critical: 113 times 1.5 is 169. Blitz needs
    // other cards and deals half, 56.
    const struct {
        Runes Worn;
        bool Immune;
        const char* Cards;
        int Damage;
        bool Stuns;
    } cases[] = {
        {{}, false, "ATK ES", 100, false},     {{}, false, "ES ATK", 67 + 46, true},
        {{}, true, "ES ATK", 169, false},      {{"ShatteringSmash"}, false, "ES ATK", 169, false},
        {{"Blitz"}, false, "PT ES", 56, true}, {AllRunes, true, "PT ES", 56, false},
    };
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Delroy", row.Worn, {.ARM = 45, .RES = 31});
        const auto foe = AddEnemy();
        if (row.Immune) Give(foe, "ImmuneStun");
        Strike(hero, foe, row.Cards);
        EXPECT_EQ(std::pair(Lost(foe), Has(foe, "Stun")), std::pair(row.Damage, row.Stuns));
        EXPECT_EQ(Has(hero, "ARMInc") && Has(hero, "RESInc"), row.Worn == AllRunes);
    }
}

} // namespace
} // namespace Quorin
