#pragma once

#include "battle/damage/Wraps.h"
#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"

namespace Quorin {

/// Strikes back at whoever attacks the owner as their main target. Nearly every unit is born with it.
class CounterAttack final : public BuffWithOwner, public ISkillWithDirectDamage, public ICounterStrike {
public:
    explicit CounterAttack(Warrior* owner);

    /// The percentage modifier of the owner's counter-attacks.
    int FinalDamageFact = -50;

    void OnAttached() override;

private:
    void AttackBack(AttackerWrap& atker, TargetWrap* main);
    void OnCalculateAttackerMultis(Warrior* attacker, Warrior* target, Modifiers& modifiers, const FlagSet& flags);
};

} // namespace Quorin
