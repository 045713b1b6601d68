#include "battle/pve/CardATK.h"

#include "battle/rules/Battle.h"

namespace Quorin {

// Methods rather than closures: a walk's attack cards attach one of these for each, and a closure is allocated.
void CardATK::OnAttached() {
    Listen(Battle().CalculateAttackerMultis, &CardATK::AddMulti);
    Listen(Battle().AfterSetWarriorActionDoneState, &CardATK::EndWithAction);
}

void CardATK::AddMulti(Warrior* attacker, Warrior*, Modifiers& modifiers) {
    if (attacker == Owner) modifiers.Multis.push_back(ATK * Layers());
}

void CardATK::EndWithAction(Warrior* unit, bool done) {
    if (unit == Owner && done) Battle().RemoveBuff(this);
}

} // namespace Quorin
