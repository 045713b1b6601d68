/*
 * Pushes a unit one cell away from its attacker: the landing cell is tested for room and for the
 * battle's consent, then walked to between the before and after steps.
 */
#include "battle/damage/KnockBack.h"

#include "battle/rules/Battle.h"
#include "battle/units/Boss.h"

namespace Quorin {

Cell KnockBack::Destination(const Warrior* target, const Warrior* attacker) {
    Cell from;
    attacker->MinDist(target, &from);
    const Cell pos = target->Pos();
    // Mirrors `from` through the target's cell: from (2, 3) with the target at (3, 3) gives (4,
    // 3).
    return {2 * pos.X - from.X, 2 * pos.Y - from.Y};
}

bool KnockBack::CanBeKnockedBack(Warrior* target, const Warrior* attacker) {
    if (Is<BossNpc>(target) || Is<BossPart>(target)) return false;
    if (!target->IsOnMap() || !attacker->IsOnMap() || attacker->MinDist(target) != 1) return false;
    const auto [x, y] = Destination(target, attacker);
    const BattleMap& map = target->Map();
    return map.WalkableAt(x, y, target->StandableTiles) && !map.GetAt(x, y) && target->Battle().IfCanKnockBack(target);
}

bool Battle::IfCanKnockBack(Warrior* warrior) {
    return Allows(CanKnockBack, warrior);
}

void Battle::Knockback(Warrior* warrior, Warrior* by, Skill* skill) {
    PrepareKnockBack(warrior, by, skill);
    // Tested after PrepareKnockBack, so what that step changes still counts; a refusal skips the
    // move and all later steps.
    if (!KnockBack::CanBeKnockedBack(warrior, by)) return KnockBackCancelled(warrior, by, skill);

    const auto [x, y] = KnockBack::Destination(warrior, by);
    warrior->MovingPath = {x, y};
    BeforeKnockBack(warrior, by, skill);
    MoveOnPath(warrior, true);
    OnKnockBack(warrior, by, skill);
    AfterKnockBack(warrior, by, skill);
}

} // namespace Quorin
