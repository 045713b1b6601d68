#pragma once

#include <vector>

#include "battle/damage/Wraps.h"
#include "framework/collections/Spares.h"

namespace Quorin {

/// Everyone whom one attack or one piece of direct damage reaches, and the steps that the two have in common.
class Hits {
public:
    /// The wraps must stay where they are from now on.
    Hits(Battle& battle, AttackerWrap& atker, TargetWrap* main, TargetSpan additional);

    AllTargets All() const { return targets; }
    void SortByAddIndex();

    /// Turns each target's calculated damage into changes of shield and health. Units that take a share of another's
    /// damage join the end of the list. `damageValue` is -1 for an attack.
    void Split(Skill* skill, Damage type, int damageValue, bool isAttack);
    void Apply(TargetWrap& target) const;

private:
    Battle& battle;
    AttackerWrap& atker;
    /// Every blow lists its targets, so the list is borrowed with its room.
    Spares<std::vector<TargetWrap*>>::Loan targetsLoan;
    std::vector<TargetWrap*>& targets;
    TargetList transfers;
};

} // namespace Quorin
