/*
 * Answers questions about what is on the battle map: by cell, by serial number, by team, around a
 * point, or nearest to a unit. Single lookups read a square's occupant and the objects lying on
 * it, while the lists of units go through two helpers that pass on a unit covering several cells
 * only once. A search without a result gives null, an empty list or an empty optional. The
 * pointers returned carry no ownership.
 */
#include "battle/map/BattleMap.h"
#include "battle/units/Hero.h"
#include "framework/grid/Walks.h"

namespace Quorin {

namespace {

// Death is tested first, so the filter is not asked about a dead unit; an empty filter accepts
// every living one.
bool LivesAndPasses(Warrior* unit, const UnitFilter& filter) {
    return !unit->IsDead() && (!filter || filter(unit));
}

/// Room for the units of a battle at once, so that a list of them is allocated once rather than grown step by step.
constexpr std::size_t RoomForUnits = 16;
/// The party, and a few heroes called in.
constexpr std::size_t RoomForHeroes = 8;

/// As `ForeachUnitOnce`, for the lists below: their filters ask about a unit and change nothing on the map, so the
/// squares that units hold are read once.
template <class Unit = Warrior, class Act>
void ForeachUnitOnceAsItStands(const BattleMap& map, Act&& act) {
    // A unit of 2 by 2 cells is met on four squares; `MetFirstAt` holds for one of them, so `act`
    // gets the unit once, with that cell.
    map.ForeachUnitAsItStands<Unit>([&](int x, int y, Unit* unit) {
        if (BattleMap::MetFirstAt(*unit, {x, y})) act(x, y, unit);
    });
}

/// The same, for the units of one team.
template <class Unit = Warrior, class Act>
void ForeachUnitOfTeamOnceAsItStands(const BattleMap& map, int team, Act&& act) {
    map.ForeachUnitOfTeamAsItStands<Unit>(team, [&](int x, int y, Unit* unit) {
        if (BattleMap::MetFirstAt(*unit, {x, y})) act(x, y, unit);
    });
}

} // namespace

BattleMapObj* BattleMap::FindAt(int x, int y, ObjKind kind) const {
    if (!InArea(x, y)) return nullptr;
    // Most cells have nothing lying on them, and scans ask about every cell.
    if (const Square& square = squares[Index(x, y)]; square.LyingCount == 0) {
        return square.Occupant && square.Occupant->IsKind(kind) ? square.Occupant : nullptr;
    }
    // Where something lies on the cell, the order decides the answer: a boss part comes before the
    // occupant, and other lying objects come after it. A part that lacks the wanted kind does not
    // end the search. `AnyKind` is 0, which every object matches.
    if (BattleMapObj* part = FindLyingAt(x, y, BossPartKind); part && part->IsKind(kind)) return part;
    if (BattleMapObj* occupant = OccupantAt(x, y); occupant && occupant->IsKind(kind)) return occupant;
    return FindLyingAt(x, y, kind);
}

BattleMapObj* BattleMap::FindLyingAt(int x, int y, ObjKind kind) const {
    if (!InArea(x, y) || squares[Index(x, y)].LyingCount == 0) return nullptr;
    if (objsWithoutSettingPos.size() <= LyingBits) {
        // Bit n stands for entry n of the list, and `left &= left - 1` clears the lowest set bit:
        // 0b1010 tries entry 1, then entry 3. Both branches thus give the earliest match in list
        // order.
        for (std::uint64_t left = squares[Index(x, y)].LyingHere; left != 0; left &= left - 1) {
            BattleMapObj* obj = objsWithoutSettingPos[static_cast<std::size_t>(std::countr_zero(left))].Obj;
            if (obj->IsKind(kind)) return obj;
        }
        return nullptr;
    }
    // With more entries than `LyingBits`, the bits cannot name them all, so positions are compared
    // instead. An entry may hold no object here, hence the null test.
    for (const Lying& entry : objsWithoutSettingPos) {
        if (entry.Obj && entry.Pos == Cell{x, y} && entry.Obj->IsKind(kind)) return entry.Obj;
    }
    return nullptr;
}

BattleMapObj* BattleMap::FindByID(int idInMap, ObjKind kind) const {
    // Objects made without a battle all share the number -1, so a negative number identifies none.
    if (idInMap < 0) return nullptr;
    const auto matches = [&](const BattleMapObj* obj) { return obj && obj->IDInMap == idInMap && obj->IsKind(kind); };
    // The first in scan order, as `ForeachObjs` would meet it; nothing moves meanwhile, so it needs none of its care.
    const std::size_t count = squares.size();
    for (std::size_t index = NextFilled(filled.data(), count, 0); index < count;
         index = NextFilled(filled.data(), count, index + 1)) {
        const Square& square = squares[index];
        if (matches(square.Occupant)) return square.Occupant;
        if (square.LyingCount == 0) continue;
        if (objsWithoutSettingPos.size() <= LyingBits) {
            for (std::uint64_t left = square.LyingHere; left != 0; left &= left - 1) {
                BattleMapObj* obj = objsWithoutSettingPos[static_cast<std::size_t>(std::countr_zero(left))].Obj;
                if (matches(obj)) return obj;
            }
            continue;
        }
        for (const Lying& entry : objsWithoutSettingPos) {
            if (entry.Pos == cells[index] && matches(entry.Obj)) return entry.Obj;
        }
    }
    return nullptr;
}

std::array<Cell, 8> BattleMap::CellsAround(int cx, int cy) {
    std::array<Cell, 8> cells;
    // The lambda keeps its place in the array between calls; eight slots fit the ring at distance
    // 1 and nothing wider.
    FC::SquareFor(cx, cy, 1, [next = cells.begin()](int x, int y) mutable { *next++ = {x, y}; });
    return cells;
}

Targets BattleMap::GetAreaTargets(int cx, int cy, const UnitFilter& filter) const {
    Targets targets;
    // A unit covering two of these cells is listed twice, once with each cell, and dead units are
    // left to the filter.
    for (const auto [x, y] : CellsAround(cx, cy)) {
        if (Warrior* unit = GetAt(x, y); unit && (!filter || filter(unit))) targets.push_back({unit, x, y});
    }
    return targets;
}

Warriors BattleMap::GetAllWarriors(const UnitFilter& filter) const {
    Warriors units;
    units.reserve(RoomForUnits);
    ForeachUnitOnceAsItStands(*this, [&](int, int, Warrior* unit) {
        if (LivesAndPasses(unit, filter)) units.push_back(unit);
    });
    return units;
}

Warriors BattleMap::GetAllWarriorsOfTeam(int team, const UnitFilter& filter) const {
    Warriors units;
    units.reserve(RoomForUnits);
    ForeachUnitOfTeamOnceAsItStands(*this, team, [&](int, int, Warrior* unit) {
        if (LivesAndPasses(unit, filter)) units.push_back(unit);
    });
    return units;
}

std::vector<Hero*> BattleMap::GetAllHerosOfTeam(int team, const UnitFilter& filter) const {
    std::vector<Hero*> heroes;
    heroes.reserve(RoomForHeroes);
    ForeachUnitOfTeamOnceAsItStands<Hero>(*this, team, [&](int, int, Hero* hero) {
        if (LivesAndPasses(hero, filter)) heroes.push_back(hero);
    });
    return heroes;
}

void BattleMap::GetAllHerosOfTeam(int team, std::vector<Hero*>& heroes) const {
    heroes.clear();
    ForeachUnitOfTeamOnceAsItStands<Hero>(*this, team, [&](int, int, Hero* hero) {
        if (!hero->IsDead()) heroes.push_back(hero);
    });
}

Targets BattleMap::GetAllTargetInfo(const UnitFilter& filter) const {
    Targets targets;
    targets.reserve(RoomForUnits);
    ForeachUnitOnceAsItStands(*this, [&](int x, int y, Warrior* unit) {
        if (LivesAndPasses(unit, filter)) targets.push_back({unit, x, y});
    });
    return targets;
}

std::optional<TargetInfo> BattleMap::FindNearestTarget(const Warrior* warrior) const {
    std::optional<TargetInfo> nearest;
    int shortest = 0;
    ForeachObjs<Warrior>([&](int x, int y, Warrior* unit) {
        if (unit->IsDead() || unit->Team == warrior->Team) return;
        const int distance = warrior->MinDist(x, y);
        // An equal distance does not replace the earlier find: distances 3, 2, 2 give the second
        // one met. `shortest` has no meaning until `nearest` is set, so that is tested first.
        if (nearest && distance >= shortest) return;
        nearest = {unit, x, y};
        shortest = distance;
    });
    return nearest;
}

} // namespace Quorin
