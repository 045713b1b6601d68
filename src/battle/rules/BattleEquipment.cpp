/*
 * Applies and withdraws equipment, for a whole team or for a single hero, and notes in `Equips`
 * what is in force. Both ways of applying a piece first ask PrepareSetEquip, and a refused piece
 * leaves no mark. The two AddHeroAttrsByEquip are where the heroes' numbers change, after hooks
 * have seen the amounts.
 */
#include <ranges>

#include "battle/records/Equip.h"
#include "battle/rules/Battle.h"
#include "battle/units/Hero.h"

namespace Quorin {

namespace {

void AddTo(Hero* hero, const HeroAttrs& attrs) {
    hero->MaxHP += attrs.MaxHP;
    // Health rises with its maximum, so the damage already taken stays the same: 30 of 50 with a
    // bonus of 20 becomes 50 of 70.
    hero->HP += attrs.MaxHP;
    hero->MaxES += attrs.MaxES;
    hero->ATK += attrs.ATK;
    hero->POW += attrs.POW;
    hero->ARM += attrs.ARM;
    hero->RES += attrs.RES;
    hero->Crit += attrs.Crit;
}

} // namespace

void Battle::SetEquips(const EquipSlots& equips, int team) {
    for (const EquipPtr& equip : std::views::reverse(equips)) {
        if (equip) SetEquipInBattle(equip, team);
    }
    // Raised once for the whole set, even if slots were empty or pieces refused.
    AfterSetEquips(equips, team);
}

void Battle::SetEquipInBattle(const EquipPtr& equip, int team) {
    if (!Allows(PrepareSetEquip, equip, team)) return;
    equip->SetEquipOnPreparingBattle(*this, team);
    Equips.Set(equip, true);
}

void Battle::UnsetEquipInBattle(const EquipPtr& equip, int team) {
    equip->UnSetEquipOnPreparingBattle(*this, team);
    Equips.Set(equip, false);
}

void Battle::SetEquipsAttrToHero(const EquipSlots& equips, Hero* hero) {
    for (const EquipPtr& equip : std::views::reverse(equips)) {
        if (equip) SetEquipAttrToHeroInBattle(equip, hero);
    }
    AfterSetEquipsToHero(equips, hero);
}

void Battle::SetEquipAttrToHeroInBattle(const EquipPtr& equip, Hero* hero) {
    if (!Allows(PrepareSetEquip, equip, hero->Team)) return;
    equip->SetEquipAttrToHeroInBattle(*this, hero);
    Equips.Set(equip, true);
}

void Battle::AddHeroAttrsByEquip(HeroAttrs attrs, int team) {
    // `attrs` is this call's own copy, and the hook is raised once ahead of the loop, so each hero
    // of the team gets the same amounts.
    PrepareAddHeroAttrsByEquip(attrs, team);
    Map().ForeachObjs<Hero>([&](int, int, Hero* hero) {
        if (hero->Team == team) AddTo(hero, attrs);
    });
}

void Battle::AddHeroAttrsByEquip(HeroAttrs attrs, Hero* hero) {
    PrepareAddHeroAttrsByEquip(attrs, hero->Team);
    AddTo(hero, attrs);
}

} // namespace Quorin
