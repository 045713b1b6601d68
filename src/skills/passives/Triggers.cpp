/*
 * Each `OnAttached` subscribes to a battle-wide hook and narrows it down to the owner before it
 * calls the subclass's `Act`.
 */
#include "skills/passives/Triggers.h"

#include "battle/units/Warrior.h"
#include "battle/units/WarriorEx.h"

namespace Quorin {

void AddBuffBeforeStartNextRound2::Act() {
    for (Warrior* target : WarriorEx::SortWarrior(AddBuffTarget())) Battle().AddBuff(GetBuff(target), target);
}

void ActOnHurt::OnAttached() {
    Listen(Battle().AfterDamaged, [this](const AttackerWrap* atker, const TargetWrap& hit) {
        // Both parts are signed: -3 health and -5 shield make -8, and a sum of zero or more is no
        // wound.
        const int change = hit.dhp + hit.des;
        if (atker && hit.Target == Owner && !Owner->IsDead() && change < 0) Act(Owner, change, atker->Attacker);
    });
}

void MPActAfterMakeDamage::OnAttached() {
    Listen(Battle().AfterDamaged, [this](const AttackerWrap* atker, const TargetWrap& hit) {
        const int change = hit.dhp + hit.des;
        // Only the owner has to be alive; the unit passed to `Act` may have died of this blow.
        if (UnitOf(atker) == Owner && !Owner->IsDead() && change < 0) Act(hit.Target, change, Owner);
    });
}

void MPActBeforeDying::OnAttached() {
    Listen(Battle().BeforeWarriorDying, [this](Warrior* dying, Warrior* killer) {
        if (dying == Owner) Act(dying, killer);
    });
}

} // namespace Quorin
