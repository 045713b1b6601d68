/*
 * Keeps what stands and lies on each cell of a battle's map, together with its tiles and start
 * cells. An object that takes a position is the single `Occupant` of its squares, while others lie
 * in a separate list and may share a cell. `SetObjAt` and `RemoveObj` choose between the two by
 * `SetPos`. Each change to a square ends in `Refill`, which brings the bit sets in line with it,
 * so that scans can read bits instead of squares. The object itself holds its anchor and placed
 * size, which removal relies on.
 */
#include "battle/map/BattleMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "battle/map/PathFinder.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/Log.h"

namespace Quorin {

// The bit sets take one 64-bit word per 64 squares, rounded up: 72 squares give (72 + 63) / 64 = 2
// words.
BattleMap::BattleMap(int width, int height, const TileFunction& tiles)
    : Width(width),
      Height(height),
      squares(static_cast<std::size_t>(width * height)),
      cells(squares.size()),
      filled((squares.size() + 63) / 64),
      unitSquares(filled.size()),
      occupiedSquares(filled.size()),
      lyingUnitSquares(filled.size()),
      pathFinder(std::make_unique<PathFinder>(*this)) {
    // Column by column, as the squares are indexed: without a division for each.
    auto cell = cells.begin();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) *cell++ = {x, y};
    }
    if (tiles) ResetTiles(tiles);
    // A battle lays a handful of items and decorations as it is built.
    objsWithoutSettingPos.reserve(16);
}

// Defined here, where `PathFinder` is a complete type and can be destroyed.
BattleMap::~BattleMap() = default;

const BattleMap::Square& BattleMap::At(int x, int y) const {
    if (!InArea(x, y)) throw std::out_of_range(fmt::format("the cell is outside the map: {}, {}", x, y));
    return squares[Index(x, y)];
}

BattleMap::Square& BattleMap::At(int x, int y) {
    // Dropping the const is allowed because this overload runs only on a map that is not const.
    return const_cast<Square&>(std::as_const(*this).At(x, y));
}

void BattleMap::SetMapData(Quorin::MapData data) {
    FC::Assert(data.tiles.size() <= squares.size(), "the map file has more tiles than the map has cells");
    mapData = std::move(data);
    // Row by row, as the file lists them; each lies inside the map, as the size was checked above.
    const int count = static_cast<int>(mapData.tiles.size());
    // On a map 8 wide, tile 10 lands at x = 2, y = 1. A list shorter than the map leaves the
    // remaining squares with the tiles they had.
    for (int y = 0, i = 0; i < count; ++y) {
        for (int x = 0; x < Width && i < count; ++x, ++i) squares[Index(x, y)].Tile = mapData.tiles[i];
    }
    // The tiles were written straight into the squares, so what was worked out from the old ones
    // has to go.
    tileSquares.clear();
}

void BattleMap::ResetTiles(const TileFunction& tiles) {
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) SetTile(x, y, tiles(x, y));
    }
}

namespace {

// Field by field, in line: comparing the arrays whole calls `memcmp` for each cell.
bool HoldsCell(const std::vector<std::array<int, 2>>& cells, int x, int y) {
    return std::ranges::any_of(cells, [&](const std::array<int, 2>& cell) { return cell[0] == x && cell[1] == y; });
}

} // namespace

bool BattleMap::IsTileRespawnForChamp(int x, int y) const {
    return HoldsCell(mapData.RespawnForChamp, x, y);
}

std::vector<Cell> BattleMap::FreeGround() const {
    std::vector<Cell> free;
    free.reserve(squares.size());
    // The quick way reads only the first word of bits, so it serves only a map whose squares fit
    // in it.
    if (FitsInBits() && !filled.empty()) {
        // From the bits the map keeps: the ground, less what is filled and where heroes start, in scan order.
        std::uint64_t starts = 0;
        for (const auto& [x, y] : mapData.RespawnForChamp) {
            // A start cell outside the map has no bit of its own, and its index could mark another
            // square or shift too far.
            if (InArea(x, y)) starts |= std::uint64_t{1} << Index(x, y);
        }
        // Each step takes the lowest set bit and clears it: from binary 1010 it adds cell 1, then
        // cell 3, and stops at zero.
        for (std::uint64_t left = SquaresOfTile(TileType::Ground) & ~filled[0] & ~starts; left != 0; left &= left - 1) {
            free.push_back(cells[static_cast<std::size_t>(std::countr_zero(left))]);
        }
        return free;
    }
    // Larger maps are tested square by square, in the same index order as the bits.
    for (std::size_t index = 0; index < squares.size(); ++index) {
        const auto [x, y] = cells[index];
        if (Matches(squares[index].Tile, TileType::Ground) && !GetAt<BattleMapObj>(x, y) &&
            !IsTileRespawnForChamp(x, y)) {
            free.push_back(cells[index]);
        }
    }
    return free;
}

bool BattleMap::IsTileRespawnForEnemy(int x, int y) const {
    return HoldsCell(mapData.RespawnForEnemy, x, y);
}

void BattleMap::RandomSpawnPositions() {
    FC::Assert(Battle != nullptr, "the map has no battle");
    // Both shuffles draw from the battle's one random source, so swapping these calls would change
    // the layout that a seed gives.
    RandomRespawnPlace(mapData.RespawnForChamp, Battle->SRand);
    RandomRespawnPlace(mapData.RespawnForEnemy, Battle->SRand);
}

void BattleMap::RandomRespawnPlace(StartCells& cells, SRandom& random) {
    // An empty list draws nothing: the loop does not run, so the clamp is not reached with an
    // upper bound of -1.
    const int count = static_cast<int>(cells.size());
    // Unlike `NextIndex`, this form draws even for a single cell.
    for (auto& cell : cells) std::swap(cell, cells[std::clamp(random.Next(count), 0, count - 1)]);
}

void BattleMap::SetObjAt(int x, int y, BattleMapObj* obj) {
    // Setting null clears the occupant alone; what lies on the cell stays.
    if (!obj) return RemoveObjsAt(x, y, false);
    if (!obj->SetPos()) return Lay(x, y, obj);

    const IBigObj* big = obj->AsBigObj();
    if (!big) return Occupy(x, y, obj);
    OccupyBody(x, y, obj, big->W, big->H);
}

void BattleMap::OccupyBody(int x, int y, BattleMapObj* obj, int width, int height) {
    // The body's cells as `ForBody` visits them, its size asked once.
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) {
            // The body reaches right and down in y from its anchor: 2 by 2 at (3, 5) covers (3,
            // 5), (3, 4), (4, 5) and (4, 4). `At` throws for a cell outside the map before any
            // square has changed.
            const BattleMapObj* occupant = At(x + dx, y - dy).Occupant;
            FC::Assert(!occupant || occupant == obj,
                       [&] { return fmt::format("position has already be occupied: {}, {}", x, y); });
        }
    }
    // The old place is freed before the new one is filled. The other way round, a body that moves
    // by one cell would wipe the squares it shares with its old place.
    if (obj->onMap) Vacate(obj);
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) {
            squares[Index(x + dx, y - dy)].Occupant = obj;
            Refill(x + dx, y - dy);
        }
    }
    // The size is stored as placed, so that `VacateBody` frees these same squares whatever size
    // the object reports later.
    obj->placedW = width;
    obj->placedH = height;
    obj->onMap = true;
    obj->anchor = {x, y};
}

void BattleMap::Occupy(int x, int y, BattleMapObj* obj) {
    // One square: nearly every object placed or moved is a unit of one square.
    // `At` tells of a cell outside the map.
    Square& square = InArea(x, y) ? squares[Index(x, y)] : At(x, y);
    FC::Assert(!square.Occupant || square.Occupant == obj,
               [&] { return fmt::format("position has already be occupied: {}, {}", x, y); });
    // This must come before the anchor is overwritten, since `Vacate` finds the old square by it.
    if (obj->onMap) Vacate(obj);
    square.Occupant = obj;
    Refill(x, y);
    obj->placedW = 1;
    obj->placedH = 1;
    obj->onMap = true;
    obj->anchor = {x, y};
}

void BattleMap::RemoveObj(BattleMapObj* obj) {
    if (!obj) return Log::Info("you are trying to remove a null obj");
    FC::Assert(obj->HasBattle() && &obj->Map() == this, "the warrior is not in the map");
    if (obj->SetPos()) {
        Vacate(obj);
    } else {
        RemoveObjWithoutPos(obj);
    }
}

void BattleMap::RemoveObjsAt(int x, int y, bool includingNoPosObj) {
    if (BattleMapObj* occupant = At(x, y).Occupant) Vacate(occupant);
    if (includingNoPosObj) RemoveAllObjWithoutPosAt(x, y);
}

void BattleMap::RemoveObjWithoutPos(BattleMapObj* obj) {
    const auto entry = std::ranges::find(objsWithoutSettingPos, obj, &Lying::Obj);
    // Freed entries hold null, so a search for null can find one; the test on `obj` keeps it from
    // `Lift`, which would follow the pointer.
    if (obj && entry != objsWithoutSettingPos.end()) Lift(*entry);
}

void BattleMap::RemoveAllObjWithoutPosAt(int x, int y) {
    // `Lift` empties an entry without erasing it, so the list can be walked meanwhile.
    for (Lying& entry : objsWithoutSettingPos) {
        if (entry.Obj && entry.Pos == Cell{x, y}) Lift(entry);
    }
}

void BattleMap::Lay(int x, int y, BattleMapObj* obj) {
    // Looked up first, so that a cell outside the map throws while the object still lies in its
    // old place.
    Square& square = At(x, y);
    // An object that is already there frees its place and takes the same one again.
    RemoveObjWithoutPos(obj);
    // The last freed place is used again before the list grows, and the places of other entries do
    // not shift.
    std::size_t place = objsWithoutSettingPos.size();
    if (freedPlaces.empty()) {
        objsWithoutSettingPos.push_back({obj, {x, y}});
    } else {
        place = freedPlaces.back();
        objsWithoutSettingPos[place] = {obj, {x, y}};
        freedPlaces.pop_back();
    }
    // A place from `LyingBits` on gets no bit in the square and shows only in `LyingCount`.
    if (place < LyingBits) square.LyingHere |= std::uint64_t{1} << place;
    ++square.LyingCount;
    if (obj->IsKind(WarriorKind)) {
        ++lyingUnits;
        const auto index = static_cast<std::size_t>(Index(x, y));
        lyingUnitSquares[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    Refill(x, y);
    obj->onMap = true;
    obj->anchor = {x, y};
}

void BattleMap::Lift(Lying& entry) {
    // The place comes from the entry's address, so `entry` must be an element of the list itself,
    // not a copy.
    const auto place = static_cast<std::size_t>(&entry - objsWithoutSettingPos.data());
    Square& square = At(entry.Pos.X, entry.Pos.Y);
    --square.LyingCount;
    if (place < LyingBits) square.LyingHere &= ~(std::uint64_t{1} << place);
    // Called after the count has dropped, because `Refill` reads it to decide whether the square
    // is still filled.
    Refill(entry.Pos.X, entry.Pos.Y);
    const bool unit = entry.Obj->IsKind(WarriorKind);
    if (unit) --lyingUnits;
    // The kind was read above because the pointer is cleared here. Once cleared, the search below
    // no longer finds this unit.
    std::exchange(entry.Obj, nullptr)->onMap = false;
    freedPlaces.push_back(place);
    if (!unit) return;
    // The square stays marked while another unit lies there.
    const Cell cell = entry.Pos;
    const bool another = std::ranges::any_of(objsWithoutSettingPos, [cell](const Lying& other) {
        return other.Obj && other.Pos == cell && other.Obj->IsKind(WarriorKind);
    });
    const auto index = static_cast<std::size_t>(Index(cell.X, cell.Y));
    if (!another) lyingUnitSquares[index / 64] &= ~(std::uint64_t{1} << (index % 64));
}

void BattleMap::Vacate(BattleMapObj* occupant) {
    if (occupant->onMap && occupant->placedW == 1 && occupant->placedH == 1) {
        const Cell cell = occupant->anchor;
        // The square is cleared only if it still holds this object, so another occupant is left
        // alone.
        if (InArea(cell.X, cell.Y) && squares[Index(cell.X, cell.Y)].Occupant == occupant) {
            squares[Index(cell.X, cell.Y)].Occupant = nullptr;
            Refill(cell.X, cell.Y);
        }
        occupant->onMap = false;
        return;
    }
    VacateBody(occupant);
}

void BattleMap::VacateBody(BattleMapObj* occupant) {
    // Only `SetObjAt` fills squares, and only those that the body covered from the anchor.
    for (int dx = 0; occupant->onMap && dx < occupant->placedW; ++dx) {
        for (int dy = 0; dy < occupant->placedH; ++dy) {
            const Cell cell{occupant->anchor.X + dx, occupant->anchor.Y - dy};
            if (!InArea(cell.X, cell.Y)) continue;
            Square& square = squares[Index(cell.X, cell.Y)];
            if (square.Occupant != occupant) continue;
            square.Occupant = nullptr;
            Refill(cell.X, cell.Y);
        }
    }
    occupant->onMap = false;
}

void BattleMap::Refill(int x, int y) {
    ++fillings;
    // Square 70 is bit 6 of word 1.
    const auto index = static_cast<std::size_t>(Index(x, y));
    const Square& square = squares[index];
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    // Something lying makes the square filled but not occupied, so the two sets can differ.
    if (square.Occupant || square.LyingCount > 0) {
        filled[index / 64] |= bit;
    } else {
        filled[index / 64] &= ~bit;
    }
    if (square.Occupant) {
        occupiedSquares[index / 64] |= bit;
    } else {
        occupiedSquares[index / 64] &= ~bit;
    }
    // Counts standing units only; those that lie are marked in `lyingUnitSquares` by `Lay` and
    // `Lift`.
    if (square.Occupant && square.Occupant->IsKind(WarriorKind)) {
        unitSquares[index / 64] |= bit;
    } else {
        unitSquares[index / 64] &= ~bit;
    }
}

bool BattleMap::FindXY(const BattleMapObj* obj, int& x, int& y) const {
    FC::Assert(obj != nullptr, "the target should not be null");
    FC::Assert(obj->HasBattle() && &obj->Map() == this, [&] { return "the obj is not in the map : " + obj->ID; });
    // An object that is off the map gets x = `Width`, one column past the last, along with the
    // false result.
    x = obj->onMap ? obj->anchor.X : Width;
    y = obj->onMap ? obj->anchor.Y : 0;
    return obj->onMap;
}

Path BattleMap::FindPath(int fx, int fy, int tx, int ty, int maxSteps, TileType tileMask, int team) const {
    Path path;
    FindPath(fx, fy, tx, ty, maxSteps, tileMask, team, path);
    return path;
}

void BattleMap::FindPath(int fx, int fy, int tx, int ty, int maxSteps, TileType tileMask, int team, Path& path) const {
    // The result goes into the caller's path, so one path can serve many searches.
    pathFinder->Search(fx, fy, {maxSteps, tileMask, team, tx, ty}, path);
}

} // namespace Quorin
