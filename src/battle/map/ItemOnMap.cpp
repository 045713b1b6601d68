/*
 * Ties a map item to the battle's events, so that a unit arriving on its cell, or ending its
 * action there, uses it through `BattlePVE::UseItem2`.
 */
#include "battle/map/ItemOnMap.h"

#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"

namespace Quorin {

ItemOnMap::ItemOnMap(Quorin::Battle* battle) : BattleMapObj(battle, Kind, true) {
    // An item made without a battle has no events to listen to.
    if (!battle) return;
    Listen(battle->AfterMoveOnPath, [this](Warrior* unit) {
        if (unit->IsOnMap()) UseIfAt(unit, unit->Pos());
    });
    Listen(battle->AfterMoveWarriors, [this](Warrior* unit, int, int, int tx, int ty) { UseIfAt(unit, {tx, ty}); });
    Listen(battle->AfterActionDone, &ItemOnMap::OnAfterActionDone);
    Listen(battle->AfterAddWarrior, [this](int x, int y, Warrior* unit) { UseIfAt(unit, {x, y}); });
}

void ItemOnMap::Use2(Warrior* target, int tx, int ty) {
    // `OnlyOnce()` holds while the item occupies its cell, as it does from construction, so
    // `SetOnlyOnce(false)` alone does not make it reusable.
    if (target && OnlyOnce()) {
        Battle().RemoveMapItem(this);
    } else {
        Battle().MoveMapItem(this, tx, ty);
    }
    if (target) Battle().GiveBuff(BuffType, target);
}

void ItemOnMap::UseIfAt(Warrior* unit, Cell cell) {
    if (IsOnMap() && Pos() == cell) Battle().PVE().UseItem2(this, unit, cell.X, cell.Y, true);
}

void ItemOnMap::OnAfterActionDone(int team) {
    if (team == Teams::Bookkeeping) return;
    const Cell pos = Pos();
    if (Warrior* unit = Map().GetAt(pos.X, pos.Y); unit && unit->Team == team) UseIfAt(unit, pos);
}

} // namespace Quorin
