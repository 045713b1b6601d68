/*
 * Runs one attack from the first checks to the closing hooks, for a single main target, a list of
 * targets, or both. The attacker and the targets are wrapped at the start, and the wraps carry
 * flags, multipliers, damage and losses from step to step. Damage is calculated for all targets
 * before any of it is split between shield and health, and split for all before any is applied.
 * The simulation runs some of the same hooks and the same calculation, then hands the main
 * target's damage to a callback instead of applying it.
 */
#include <algorithm>

#include "battle/damage/CounterAttack.h"
#include "battle/damage/Hits.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"

namespace Quorin {

namespace {

// `ExtraAttack` outweighs all three obstacles: a unit that has acted, a cancelled attack, and a
// pattern skill that took the attack's place.
bool MayStrike(const AttackerWrap& atker, bool replaced) {
    return atker.Has(Flag::ExtraAttack) || !(atker.Attacker->ActionDone || atker.Has(Flag::CancelAttack) || replaced);
}

// An attack without a main target has no distance to measure and passes. A skill with a range of
// its own passes it by pointer, and null stands for no such range.
bool Reaches(const AttackerWrap& atker, const TargetWrap* main, const Skill* skill) {
    if (!main || atker.Has(Flag::IgnoreAttackRange)) return true;
    const auto* ranged = As<ISkillWithRange>(skill);
    return atker.Attacker->InAttackRange(main->Target, nullptr, ranged ? &ranged->Range : nullptr);
}

} // namespace

void Battle::Attack(Warrior* attacker, Warrior* target, int attackX, int attackY, Skill* skill,
                    std::optional<std::span<const TargetInfo>> additionalTargets, const FlagSet& flags,
                    const FlagSet& flagsOnTargets) {
    if (Finished || attacker->IsDead() || !attacker->IsOnMap() || (target && target->IsDead())) return;

    TargetList additional;
    if (additionalTargets) {
        additional.reserve(additionalTargets->size());
        for (const TargetInfo& info : *additionalTargets) {
            if (IsAlive(info.Target)) additional.emplace_back(info);
        }
        // A list that was given but holds nobody alive ends the attack, even with a living main
        // target. Giving no list at all does not.
        if (additional.empty()) return;
    }

    // Kept in a local because a counter-attack started from `AfterAttack` calls `Attack` again and
    // raises `lastAttackID` before `CheckOnAttackEnd` reports this attack.
    const int attackID = ++lastAttackID;
    AttackerWrap atker{.Attacker = attacker, .IsAOE = !target, .AttackX = attackX, .AttackY = attackY};
    // The given cell is kept only if the target is what the map holds there; otherwise the target
    // describes its own place through `AsTarget`.
    const bool isThere = !target || Map().GetAt(attackX, attackY) == target;
    TargetWrap mainWrap(isThere ? TargetInfo{target, attackX, attackY} : target->AsTarget());
    TargetWrap* const main = target ? &mainWrap : nullptr;

    const auto flagTarget = [&](TargetWrap& wrap) {
        for (const Flag flag : flagsOnTargets) FlagTarget(atker, wrap, flag);
    };
    // The attacker's flags must be in place before `TakeAim`, which decides by `ExtraAttack`,
    // `CancelAttack` and `IgnoreAttackRange`.
    for (const Flag flag : flags) AddFlag(atker, main, true, flag);
    if (main) flagTarget(*main);
    std::ranges::for_each(additional, flagTarget);

    if (!TakeAim(atker, main, additional, skill)) return;

    // Built only once `TakeAim` is done with the list: `Hits` keeps pointers to its elements, and
    // growth that reallocates would leave them dangling.
    Hits hits(*this, atker, main, additional);
    AfterAttackTargetEnsure(atker, main, additional, skill);
    Observer->AttackTrigger(attackID, atker, hits.All());
    // The observer has just seen the targets as listed, main first. From here the sorted order
    // decides who is calculated and damaged first.
    hits.SortByAddIndex();

    AttackAddMultiOrFlag(atker, main);
    const bool isAssault = CheckAssaultAttack(atker, main, skill);
    BeforeAttackThenAssaultAttackCheck(atker, main, skill, isAssault);

    for (TargetWrap* hit : hits.All()) CalculateDamage(atker, *hit, skill);
    // `MayStrike` tested this while aiming, but hooks have run since, so it is asked again before
    // anything is applied.
    FC::Assert(atker.Has(Flag::ExtraAttack) || !attacker->ActionDone,
               [&] { return "attacker: " + attacker->ID + " has already attacted in this round"; });
    hits.Split(skill, Damage::Physic, -1, true);
    OnAttack(atker, main, additional, skill);

    // The list now also holds the units that `Split` added to take a share, so they are damaged in
    // this loop too.
    for (TargetWrap* hit : hits.All()) {
        hits.Apply(*hit);
        // Losses are negative, so the sign is turned: dhp -30 and des -20 are passed on as 50.
        AfterSkillDamage(atker, *hit, skill, -(hit->dhp + hit->des));
    }
    if (atker.Has(Flag::Execute) && IsAlive(UnitOf(main))) Force2Die(main->Target, attacker);
    // A second pass, so that no unit is pushed before all damage and an execution are done.
    for (TargetWrap* hit : hits.All()) {
        if (!hit->Target->IsDead() && hit->Has(Flag::KnockBack)) Knockback(hit->Target, attacker, skill);
    }

    AttackEffectAddBuff(atker, main, additional, skill, isAssault);
    AttackEffectAct(atker, main, additional, skill, isAssault);
    // Counter-attacks listen here, so a whole nested `Attack` with the sides swapped may run
    // before the next line, and either unit may be dead after it.
    AfterAttack.FireFor(UnitOf(main), atker, main, additional, skill);
    AfterAfterAttack(atker, main, additional, skill, isAssault);
    OnAfterAttack();
    AfterAttackAll(atker, main);
    Observer->CheckOnAttackEnd(*this, attackID, atker, hits.All(), skill);
}

// Without a main target the range check passes at once, and the call does something only if at
// least one listed unit is alive.
void Battle::AttackAll(Warrior* attacker, std::span<const TargetInfo> targets, Skill* skill, const FlagSet& flags,
                       const FlagSet& flagsOnTargets) {
    Attack(attacker, nullptr, NoCell.X, NoCell.Y, skill, targets, flags, flagsOnTargets);
}

/// The hooks and checks that decide whether the attack happens, and whom it reaches.
bool Battle::TakeAim(AttackerWrap& atker, TargetWrap* main, TargetList& additional, Skill* skill) {
    PrepareAttack(atker, main, additional, skill);
    // `CancelAttack` is tested by itself because `MayStrike` lets `ExtraAttack` override it; at
    // this point a cancelled extra attack stops as well.
    if (atker.Attacker->IsControled() || atker.Has(Flag::CancelAttack) || !MayStrike(atker, false)) return false;

    bool replaced = false;
    TriggerPatternSkill(atker, main, additional, skill, replaced);
    if (!MayStrike(atker, replaced)) return false;
    // An extra attack goes on after a pattern skill has struck, which may have cleared its target off the map.
    if (main && !main->Target->IsOnMap() && !atker.Has(Flag::IgnoreAttackRange)) return false;
    if (!Reaches(atker, main, skill)) return false;

    BeforeAttack(atker, main, additional, skill);
    BeforeAttackTargetEnsure(atker, main, additional, skill);
    return true;
}

// `onDamage` gets the sum of the three true damages of the main target, before any shield is
// considered. It is not called when a check fails, so a caller must not wait for it. The
// additional targets take part in the hooks, but no damage is calculated for them.
void Battle::SimulateAttackingDamage(Warrior* attacker, Warrior* target, std::span<Warrior* const> additionalTargets,
                                     Skill* skill, const std::function<void(int)>& onDamage, const FlagSet& flags) {
    if (!attacker || !target) return;
    AttackerWrap atker{.Attacker = attacker, .Flags = flags};
    TargetWrap main(target);
    TargetList additional(additionalTargets.begin(), additionalTargets.end());

    PrepareAttack(atker, &main, additional, skill);
    if (!MayStrike(atker, false)) return;
    bool replaced = false;
    TriggerPatternSkill(atker, &main, additional, skill, replaced);
    if (!MayStrike(atker, replaced) || !Reaches(atker, &main, nullptr)) return;

    BeforeAttack(atker, &main, additional, skill);
    AfterAttackTargetEnsure(atker, &main, additional, skill);
    CalculateDamage(atker, main, skill);
    if (onDamage) onDamage(main.Damages.TrueDamage.Sum());
}

// Each flag can be refused by `BeforeAddFlagCheck`, and a refused one is dropped without a word to
// the caller. `target` may be null only for a flag on the attacker.
void Battle::AddFlag(AttackerWrap& atker, TargetWrap* target, bool toAttacker, Flag flag) {
    FC::Assert(toAttacker || target, "there is no target to add the flag to");
    if (Allows(BeforeAddFlagCheck, atker, target, flag)) (toAttacker ? atker.Flags : target->Flags).Add(flag);
}

// True means that the main target cannot answer the blow: counters are suppressed, it is
// controlled or blinded, it has no `CounterAttack`, or the attacker is out of its reach. A
// counter-strike is never an assault itself.
bool Battle::CheckAssaultAttack(const AttackerWrap& atker, const TargetWrap* target, const Skill* skill) const {
    if (!target || Is<ICounterStrike>(skill)) return false;
    const Warrior* defender = target->Target;
    if (atker.Has(Flag::SuppressCounterAttack) || defender->IsControled() || defender->GetBuffByID("Blind") ||
        !defender->GetBuffSkill<CounterAttack>()) {
        return true;
    }

    const Cell from = atker.Attacker->Pos();
    if (defender->InAttackRange(from.X, from.Y)) return false;
    // Even out of reach the defender can answer if a ground buff lifts the range for its team. The
    // count spares the search through the buffs when there is no such buff.
    return rangeFreeCounters == 0 || std::ranges::none_of(GroundBuffs, [&](const Buff* buff) {
               const auto* rangeFree = As<IRangeFreeCounter>(buff);
               return rangeFree && rangeFree->CounteringTeam() == defender->Team;
           });
}

} // namespace Quorin
