/*
 * Hooks two rules to the battle's own events when they are attached; each handler acts only for
 * the team number that the event passes.
 */
#include "battle/rules/TurnRules.h"

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

void ResetES::OnAttached() {
    Listen(Battle().BeforeStartNextRound1, [this](int team) { Battle().ResetES(team); });
}

void ResetActionFlag::OnAttached() {
    Listen(Battle().ResetActionDone, &ResetActionFlag::ImplResetActionFlags);
}

void ResetActionFlag::ImplResetActionFlags(int team) {
    Map().ForeachUnitOfTeam(team, [&](int, int, Warrior* unit) { Battle().SetWarriorActionDoneState(unit, false); });
}

} // namespace Quorin
