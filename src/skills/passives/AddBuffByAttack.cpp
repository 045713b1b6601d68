/*
 * Puts AddBuffID on the main target of the owner's attacks if it is still alive by then;
 * additional targets get nothing.
 */
#include "skills/passives/AddBuffByAttack.h"

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

void AddBuffByAttack::OnAttached() {
    Listen(Battle().AttackEffectAddBuff, &AddBuffByAttack::OnAddBuffByAttack);
}

void AddBuffByAttack::OnAddBuffByAttack(AttackerWrap& atker, TargetWrap* main) {
    if (atker.Attacker == Owner && IsAlive(UnitOf(main))) Battle().GiveBuff(AddBuffID, main->Target, Owner);
}

} // namespace Quorin
