/*
 * Ties an object to its battle's map, which numbers it at construction and looks up its cell on
 * request.
 */
#include "battle/map/BattleMapObj.h"

#include <stdexcept>

#include "battle/map/BattleMap.h"
#include "battle/rules/Battle.h"

namespace Quorin {

// Map serials start at 1; without a battle the number is -1.
BattleMapObj::BattleMapObj(Quorin::Battle* battle, ObjKind kind, bool occupies)
    : IDInMap(battle ? battle->Map().ItemIDInMap() : -1), battle(battle), kinds(kind), setPos(occupies) {}

BattleMap& BattleMapObj::Map() const {
    return Battle().Map();
}

bool BattleMapObj::GetPosInMap(int& x, int& y) const {
    return Map().FindXY(this, x, y);
}

Cell BattleMapObj::PosOffMap() const {
    Cell pos;
    // When this returns false, `pos` is (`Width`, 0), which `InArea` rejects.
    GetPosInMap(pos.X, pos.Y);
    return pos;
}

Quorin::Battle& BattleMapObj::ThrowNoBattle() const {
    throw std::logic_error("the obj has no battle: " + ID);
}

} // namespace Quorin
