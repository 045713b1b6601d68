#pragma once

#include "battle/damage/Wraps.h"
#include "battle/pve/WalkGauges.h"
#include "battle/records/EquipAttrBuff.h"

// Equipment buffs that bind one moment of an attack to one action.

namespace Quorin {

/// Acts when a living hero's attack has left one of its targets dead. An area attack does not count.
class ActAfterDefeat : public EquipAttrBuff {
public:
    void OnAttached() override;
    virtual void Act(Warrior* attacker) = 0;
};

/// Acts when a living hero has hit a target that survives and cannot strike back.
class AddBuffOnAssaultAttack : public EquipAttrBuff {
public:
    void OnAttached() override;
    virtual void AssaultAttackImpl(Warrior* attacker, Warrior* target) = 0;
};

/// Acts after each attack of a living hero that has a main target.
class EActOnAttack : public EquipAttrBuff {
public:
    void OnAttached() override;
    virtual void Act(Warrior* attacker) = 0;
};

/// Acts when a hero survives a hit or a tick, even a harmless one, through the gauges: so a walk's forecast counts
/// what it does for a blow that the walk brings on.
class ActAfterDamagedBuff : public EquipAttrBuff {
public:
    void OnAttached() override;
    /// The attacker is null for a tick.
    virtual void Act(Warrior* attacker, const TargetWrap& hit, WalkGauges& gauges) = 0;
};

} // namespace Quorin
