#include "battle/damage/CounterAttack.h"

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

CounterAttack::CounterAttack(Warrior* owner) : BuffWithOwner(owner) {
    if (owner) DamageType = ParseDamage(owner->AttackType).value_or(DamageType);
}

void CounterAttack::OnAttached() {
    // Nearly every unit listens to every blow: the hooks pass over those that a blow is not about.
    Listen(Battle().AfterAttack, &CounterAttack::AttackBack, Owner);
    Listen(Battle().CalculateAttackerMultis, &CounterAttack::OnCalculateAttackerMultis, Owner);
}

void CounterAttack::AttackBack(AttackerWrap& atker, TargetWrap* main) {
    Warrior* attacker = atker.Attacker;
    if (UnitOf(main) != Owner || atker.Has(Flag::SuppressCounterAttack)) return;
    if (Owner->IsDead() || attacker->IsDead() || !attacker->IsOnMap()) return;

    // The attack makes its own range check, which effects may waive; this only finds the cell to strike.
    Cell hit;
    Owner->InAttackRange(attacker, &hit);
    Battle().Attack(Owner, attacker, hit.X, hit.Y, this, std::nullopt,
                    {Flag::CounterAttack, Flag::ExtraAttack, Flag::SuppressCounterAttack, Flag::SuppressPatternMatch});
}

void CounterAttack::OnCalculateAttackerMultis(Warrior* attacker, Warrior* target, Modifiers& modifiers,
                                              const FlagSet& flags) {
    if (attacker != Owner || !flags.Contains(Flag::CounterAttack) || flags.Contains(Flag::SuperCountAttack)) return;
    if (const int multi = Battle().CounterAttackMulti(Owner, target, this)) modifiers.Multis.push_back(multi);
}

int Battle::CounterAttackMulti(Warrior* attacker, Warrior* target, const CounterAttack* skill) {
    int multi = skill->FinalDamageFact;
    GetCounterAttackMulti(attacker, target, multi);
    return multi;
}

} // namespace Quorin
