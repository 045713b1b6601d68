/*
 * Takes a unit out of the battle as escaped when its move along a path ends on the port's own
 * cell.
 */
#include "battle/map/EscapePort.h"

#include <stdexcept>

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

EscapePort::EscapePort(Quorin::Battle* battle) : SpecialObj(battle) {
    // The base passes on only `SpecialKind`; without this bit `Is<EscapePort>` would be false.
    AddKind(Kind);
    Listen(Battle().AfterMoveOnPath, &EscapePort::OnAfterMoveOnPath);
}

void EscapePort::SetSetPos(bool) {
    throw std::logic_error("can not change SetPos of an EscapePort");
}

void EscapePort::OnRemovedFromMap() {
    throw std::logic_error("can not remove an EscapePort");
}

void EscapePort::OnAfterMoveOnPath(Warrior* unit) {
    if (Filter && !Filter(unit)) return;
    if (unit->IsOnMap() && unit->Pos() == Pos()) Battle().RemoveWarrior(unit, Reason::Escaped);
}

} // namespace Quorin
