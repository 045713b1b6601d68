#include "battle/damage/Hits.h"

#include <utility>

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorEx.h"

namespace Quorin {

Hits::Hits(Battle& battle, AttackerWrap& atker, TargetWrap* main, TargetSpan additional)
    : battle(battle),
      atker(atker),
      targetsLoan(ThreadSpares<std::vector<TargetWrap*>>().Borrow()),
      targets(*targetsLoan) {
    targets.reserve(additional.size() + 1);
    if (main) targets.push_back(main);
    for (TargetWrap& target : additional) targets.push_back(&target);
}

void Hits::SortByAddIndex() {
    // Most blows have one target, which has nothing to be sorted against.
    if (targets.size() > 1) targets = WarriorEx::SortWarrior(std::move(targets));
}

void Hits::Split(Skill* skill, Damage type, int damageValue, bool isAttack) {
    // Once for all, so that a unit listed twice takes the second hit on what the first has left of its shield.
    for (TargetWrap* target : targets) target->Target->GetSimulateData();

    int transferred = 0;
    for (TargetWrap* target : targets) {
        std::optional<TargetWrap> transfer;
        battle.DamageTrans(transfer, *target, atker, skill, type, damageValue, transferred, isAttack);
        if (transfer) {
            transferred += transfer->dhp + transfer->des;
            transfers.push_back(std::move(*transfer));
        }
        const HitChange change =
            battle.CalculateDhpAndDes(atker.Attacker, target->Target, target->Damages.TrueDamage, false, isAttack);
        target->dhp = change.dhp;
        target->des = change.des;
    }
    for (TargetWrap& transfer : transfers) targets.push_back(&transfer);
}

void Hits::Apply(TargetWrap& target) const {
    if (target.des != 0) battle.AddES(target.Target, target.des);
    if (target.dhp != 0 && !target.Target->IsDead()) battle.AddHP(target.Target, target.dhp, atker.Attacker);
    battle.AfterDamaged(&atker, target);
}

} // namespace Quorin
