#pragma once

#include "battle/damage/Damage.h"
#include "battle/records/EquipAttrBuff.h"

// Equipment buffs that put their value into the damage formula.

namespace Quorin {

/// Adds `P0` to one type of the basic damage of the heroes' attacks and skills.
class ExtraTypeDamage final : public EquipAttrBuff {
public:
    explicit ExtraTypeDamage(Damage type) : ExtraType(type) {}

    const Damage ExtraType;

    void OnAttached() override;
};

/// The heroes take `P0` percent more, or less, of one type of damage.
class TypeDamagedMoreBuff final : public EquipAttrBuff {
public:
    TypeDamagedMoreBuff(Damage type, bool valueAdd) : DamageMoreType(type), ValueAdd(valueAdd) {}

    const Damage DamageMoreType;
    const bool ValueAdd;

    void OnAttached() override;
};

/// The team's hits that pass both filters deal `P0` percent more.
class AttackerDamageTargetMore : public EquipAttrBuff {
public:
    void OnAttached() override;

    /// A living hero.
    virtual bool FilterAtk(Warrior* attacker) { return ServesLivingHero(attacker); }
    virtual bool FilterTar(Warrior*) { return true; }
};

} // namespace Quorin
