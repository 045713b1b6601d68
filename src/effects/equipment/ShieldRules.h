#pragma once

#include "battle/damage/Damage.h"
#include "battle/records/EquipAttrBuff.h"

namespace Quorin {

/// Steps in where the damage that a living hero deals, or takes, is split between shield and health.
class ActBeforeCalculateDhpAndDes : public EquipAttrBuff {
public:
    enum class Role { Attacker, Target };

    explicit ActBeforeCalculateDhpAndDes(Role role) : AsAttacker(role == Role::Attacker) {}

    const bool AsAttacker;

    void OnAttached() override;
    virtual void ActOnCalculate(DamageMap& damage, PerDamage<bool>& straightToHP) = 0;
};

} // namespace Quorin
