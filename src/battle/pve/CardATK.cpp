#include "battle/pve/CardATK.h"

#include "battle/rules/Battle.h"

namespace Quorin {

void CardATK::OnAttached() {
    Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior*, Modifiers& modifiers) {
        if (attacker == Owner) modifiers.Multis.push_back(ATK * Layers());
    });
    Listen(Battle().AfterSetWarriorActionDoneState, [this](Warrior* unit, bool done) {
        if (unit == Owner && done) Battle().RemoveBuff(this);
    });
}

} // namespace Quorin
