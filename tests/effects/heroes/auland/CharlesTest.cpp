/*
 * Tests whom Charles arms with an ArcaneWeapon, how strong it is and of which damage type, and how
 * his mark passes a weapon on.
 */
#include "effects/heroes/PlainFigures.h"
#include "skills/statuses/AttackBuffs.h"

namespace Quorin {
namespace {

using Charles = PlainFigures;

int Weapon(const Warrior* unit) {
    const auto* weapon = unit->GetBuffSkill<ArcaneWeapon>();
    // A unit without a weapon counts as 0, so armed and unarmed units fit in one comparison.
    return weapon ? weapon->DamageNum : 0;
}

TEST_F(Charles, ArmsThoseInReach) {
    const struct {
        Runes Worn;
        std::array<int, 3> Weapons;
        Damage Type;
    } cases[] = {{{}, {200, 200, 0}, Damage::Magic},
                 {{"GiantAnvi"}, {200, 200, 200}, Damage::Magic},
                 {AllRunes, {400, 0, 0}, Damage::Chaos}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Charles", row.Worn);
        const auto near = AddHero();
        const auto diagonal = AddHero({.At = Cell{1, 2}});
        const auto foe = AddEnemy();
        Begin();
        // Unaided he arms himself and his neighbour; GiantAnvi adds the diagonal, and all runes
        // together put 400 on him alone.
        EXPECT_EQ((std::array{Weapon(hero), Weapon(near), Weapon(diagonal)}), row.Weapons);
        EXPECT_EQ(hero->GetBuffSkill<ArcaneWeapon>()->DamageType, row.Type);
        EXPECT_EQ(Weapon(foe), 0);
    }
}

TEST_F(Charles, HisMarkArmsTheNextToHit) {
    const auto hero = AddKit("Charles", {"ArcaneInfusion", "BloodEnhancement"});
    const auto mate = AddHero({.At = Cell{4, 1}});
    const auto foe = AddEnemy({.RES = 100});
    Strike(hero, foe, "ATK ATK EN");
    // The foe's resistance of 100 takes nothing off the 400.
    EXPECT_EQ(Lost(foe), 100 + 400);
    Strike(mate, foe);
    // The mate got this weapon by hitting the marked foe. The assertion stops the test before the
    // next line uses a weapon that is not there.
    ASSERT_EQ(Weapon(mate), 400);
    EXPECT_EQ(mate->GetBuffSkill<ArcaneWeapon>()->DamageType, Damage::Chaos);
}

TEST_F(Charles, TheMutatedSurgeIsChaosAndLeavesNoMark) {
    const auto hero = AddKit("Charles", AllRunes);
    const auto foe = AddEnemy({.RES = 100});
    Strike(hero, foe, "ATK ATK EN");
    EXPECT_EQ(Lost(foe), 200 + 400);
    EXPECT_FALSE(Has(foe, "ArcaneMark"));
}

} // namespace
} // namespace Quorin
