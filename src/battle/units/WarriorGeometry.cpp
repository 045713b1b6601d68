/*
 * Measures distance and attack range between units, and lists the cells and units around a unit or
 * across the map. The forms without a starting cell fill in the unit's own position and pass on to
 * those that take one, while the forms for a target start from its anchor. Searches that return
 * plain units are built on those that return targets, and drop the cells. Nothing found is stored
 * in the unit, so a result holds only until units move.
 */
#include <algorithm>
#include <cstddef>
#include <limits>

#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/collections/Spares.h"
#include "framework/grid/Walks.h"

namespace Quorin {

namespace {

/// Lists of a side's units get room for this many at once rather than growing one by one.
constexpr std::size_t RoomForATeam = 8;

// Distance and range checks against a unit start here, so a target off the map fails instead of
// being measured from a meaningless position.
Cell AnchorOf(const Warrior* target) {
    FC::Assert(target->IsOnMap(), [&] { return "the target: " + target->ID + " is not on the map"; });
    return target->Pos();
}

/// The ring at that distance inside the map, which is what "around" means for a unit of one cell.
void RingInto(const Warrior& unit, int range, std::vector<Cell>& cells) {
    // Its four tips and the cells between them, found in one allocation.
    const BattleMap& map = unit.Map();
    // A ring at distance d has 4 * d cells, so range 2 reserves 8, capped by the size of the map.
    cells.reserve(static_cast<std::size_t>(range > 0 ? std::min(4 * range, map.Width * map.Height) : 1));
    const Cell pos = unit.Pos();
    FC::ObliqueSquareFor(pos.X, pos.Y, range, [&](int x, int y) {
        if (map.InArea(x, y)) cells.push_back({x, y});
    });
}

// Keeps order and repeats: a big unit found in two cells of a ring comes out twice.
Warriors UnitsOf(const Targets& targets) {
    Warriors units;
    units.reserve(targets.size());
    for (const TargetInfo& info : targets) units.push_back(info.Target);
    return units;
}

} // namespace

bool Warrior::GetPosInMap(int& x, int& y) const {
    FC::Assert(HasBattle(), "warrior is not in map now");
    return BattleMapObj::GetPosInMap(x, y);
}

TargetInfo Warrior::AsTarget() {
    const Cell pos = Pos();
    return {this, pos.X, pos.Y};
}

int Warrior::MinDist(int fx, int fy, int tx, int ty, Cell* nearest) const {
    if (nearest) *nearest = {fx, fy};
    return Distance({fx, fy}, {tx, ty});
}

int Warrior::MinDist(int tx, int ty, Cell* nearest) const {
    const Cell pos = Pos();
    return MinDist(pos.X, pos.Y, tx, ty, nearest);
}

int Warrior::MinDist(const Warrior* target, Cell* nearest) const {
    int shortest = std::numeric_limits<int>::max();
    // The virtual MinDist inside answers with this unit's own nearest cell, so both bodies count.
    // Target cells at distances 3, 2 and 2 give 2, and `nearest` comes from the second, since an
    // equal distance does not replace it.
    target->ForBody(AnchorOf(target), [&](Cell cell) {
        Cell own;
        const int distance = MinDist(cell.X, cell.Y, &own);
        if (distance >= shortest) return;
        shortest = distance;
        if (nearest) *nearest = own;
    });
    return shortest;
}

bool Warrior::BodyInAttackRange(int fx, int fy, int tx, int ty, Cell* hit, const Distances* range) const {
    bool inRange = false;
    // Once a cell is in range the short circuit stops further checks, which could write NoCell
    // over the hit.
    ForBody({fx, fy}, [&](Cell cell) { inRange = inRange || CellInAttackRange(cell.X, cell.Y, tx, ty, hit, range); });
    return inRange;
}

bool Warrior::InAttackRange(int tx, int ty, Cell* hit, const Distances* range) const {
    const Cell pos = Pos();
    return InAttackRange(pos.X, pos.Y, tx, ty, hit, range);
}

bool Warrior::InAttackRange(const Warrior* target, Cell* hit, const Distances* range) const {
    const Cell anchor = AnchorOf(target);
    if (!target->AsBigObj()) return InAttackRange(anchor.X, anchor.Y, hit, range);

    bool inRange = false;
    // If other units lie on the whole body, no check below runs, and `hit` would keep the caller's
    // old value.
    if (hit) *hit = NoCell;
    target->ForBody(anchor, [&](Cell cell) {
        // A part shields the body cell that it lies on.
        if (!inRange && Map().GetAt(cell.X, cell.Y) == target) inRange = InAttackRange(cell.X, cell.Y, hit, range);
    });
    return inRange;
}

std::vector<Cell> Warrior::AroundCells(int range) const {
    std::vector<Cell> cells;
    RingInto(*this, range, cells);
    return cells;
}

std::vector<Cell> Warrior::GetAroundVacancy(int range, const CellFilter& filter) const {
    std::vector<Cell> cells = AroundCells(range);
    std::erase_if(cells,
                  [&](Cell cell) { return Map().OccupantAt(cell.X, cell.Y) || (filter && !filter(cell.X, cell.Y)); });
    return cells;
}

Warriors Warrior::GetAround(int range, const UnitFilter& filter, bool includingSelf) {
    return UnitsOf(GetAroundTarget(range, filter, includingSelf));
}

Targets Warrior::GetAroundTarget(int range, const UnitFilter& filter, bool includingSelf, int sx, int sy) {
    Targets targets;
    // The ring is walked in lent room: this is asked at every blow and turn, and only the units are kept.
    auto cells = ThreadSpares<std::vector<Cell>>().Borrow();
    RingInto(*this, range, *cells);
    for (const auto [x, y] : *cells) {
        if (Warrior* unit = Map().GetAt(x, y); unit && (!filter || filter(unit))) targets.push_back({unit, x, y});
    }
    if (includingSelf && (!filter || filter(this))) {
        // The coordinates default separately: sx = 4 with sy = -1 reports column 4 and the unit's
        // real row. The unit must pass the filter too, so IsEnemy() leaves it out even with
        // includingSelf.
        targets.push_back({this, sx == -1 ? Pos().X : sx, sy == -1 ? Pos().Y : sy});
    }
    return targets;
}

Targets Warrior::GetAreaTargets(const UnitFilter& filter, bool includeSelf) {
    const Cell pos = Pos();
    Targets targets = Map().GetAreaTargets(pos.X, pos.Y, filter);
    if (includeSelf && (!filter || filter(this))) targets.push_back(AsTarget());
    return targets;
}

Warriors Warrior::GetTeamMembers(bool includingSelf) const {
    Warriors members;
    members.reserve(RoomForATeam);
    Map().ForeachUnitOnce([&](int, int, Warrior* unit) {
        if (unit->Team == Team && (includingSelf || unit != this)) members.push_back(unit);
    });
    return members;
}

Warriors Warrior::GetAllEnemies(const UnitFilter& filter) const {
    return UnitsOf(GetAllEnemyTargets(filter));
}

Targets Warrior::GetAllEnemyTargets(const UnitFilter& filter) const {
    Targets enemies;
    enemies.reserve(RoomForATeam);
    Map().ForeachUnitOnce([&](int x, int y, Warrior* unit) {
        if (unit->Team != Team && (!filter || filter(unit))) enemies.push_back({unit, x, y});
    });
    return enemies;
}

// The filter keeps a pointer to this unit and reads Team when called, so it must not outlive the
// unit and follows a later change of team.
UnitFilter Warrior::IsEnemy() const {
    return [this](const Warrior* unit) { return unit->Team != Team; };
}

UnitFilter Warrior::IsLivingEnemy() const {
    return [this](const Warrior* unit) { return unit->Team != Team && !unit->IsDead(); };
}

UnitFilter Warrior::IsTeammate() const {
    return [this](const Warrior* unit) { return unit->Team == Team; };
}

} // namespace Quorin
