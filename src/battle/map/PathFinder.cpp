#include "battle/map/PathFinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/map/BattleMap.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"

namespace Quorin {

PathFinder::PathFinder(const BattleMap& map) : map(map) {
    if (map.Width > 0 && map.Height > 0 && map.Width * map.Height <= SideStepSearch::MaxCells) {
        bySideSteps.emplace(map.Width, map.Height);
        return;
    }
    byNodes = std::make_unique<AStar>(map.Width, map.Height, BuildNodes(map));
    byNodes->Only4Adjacent = true;
    // The map's search keeps the straight line as its estimate.
    byNodes->EstimateCoversRows = true;
}

std::vector<PathFinder::PathNode*> PathFinder::BuildNodes(const BattleMap& map) {
    const auto cells = static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(map.Height);
    pathNodes.reserve(cells);
    std::vector<PathNode*> nodes;
    nodes.reserve(cells);
    for (int x = 0; x < map.Width; ++x) {
        for (int y = 0; y < map.Height; ++y)
            nodes.push_back(&pathNodes.emplace_back(PathNode{&map.squares[map.Index(x, y)], {x, y}}));
    }
    return nodes;
}

// The map's test of passing is defined here, beside the search that asks it of nearly every cell it meets, so that the
// search calls it in line.

bool BattleMap::LetsPass(const Square& square, TileType tileMask, int team) {
    const auto* unit = As<Warrior>(square.Occupant);
    return Matches(square.Tile, tileMask) && (!square.Occupant || (unit && unit->Team == team));
}

bool BattleMap::WalkablePass(int x, int y, TileType tileMask, int team) const {
    return InArea(x, y) && LetsPass(squares[Index(x, y)], tileMask, team);
}

std::uint64_t BattleMap::SquaresOfTile(TileType tileMask) const {
    for (const auto& [mask, bits] : tileSquares) {
        if (mask == tileMask) return bits;
    }
    std::uint64_t bits = 0;
    for (std::size_t index = 0; index < squares.size(); ++index) {
        if (Matches(squares[index].Tile, tileMask)) bits |= std::uint64_t{1} << index;
    }
    tileSquares.emplace_back(tileMask, bits);
    return bits;
}

std::uint64_t BattleMap::TeammateSquares(int team) const {
    const bool noted = team >= 0 && team < std::ssize(teamSquares);
    if (noted && teamSquaresFound[static_cast<std::size_t>(team)] == fillings + 1)
        return teamSquares[static_cast<std::size_t>(team)];
    std::uint64_t teammates = 0;
    for (std::uint64_t units = unitSquares[0]; units != 0; units &= units - 1) {
        const int index = std::countr_zero(units);
        if (static_cast<const Warrior*>(squares[static_cast<std::size_t>(index)].Occupant)->Team == team)
            teammates |= std::uint64_t{1} << index;
    }
    if (noted) {
        teamSquares[static_cast<std::size_t>(team)] = teammates;
        teamSquaresFound[static_cast<std::size_t>(team)] = fillings + 1;
    }
    return teammates;
}

// From the bits the map keeps, rather than square by square: the searches ask this of every walk.
std::uint64_t BattleMap::PassableSquares(TileType tileMask, int team) const {
    FC::Assert(FitsInBits(), "the map has more squares than bits");
    // A map without squares keeps no words of bits.
    if (squares.empty()) return 0;
    return SquaresOfTile(tileMask) & (~occupiedSquares[0] | TeammateSquares(team));
}

std::uint64_t BattleMap::StandableSquares(TileType tileMask) const {
    FC::Assert(FitsInBits(), "the map has more squares than bits");
    if (squares.empty()) return 0;
    return SquaresOfTile(tileMask) & ~occupiedSquares[0];
}

bool BattleMap::CheckSpareSpaceWithTeam(int cx, int cy, TileType tileMask, int team, int tx, int ty) const {
    return cx == tx && cy == ty ? WalkableAt(cx, cy, tileMask) : WalkablePass(cx, cy, tileMask, team);
}

// `CheckSpareSpaceWithTeam` on a cell that is known to be on the map, for the general search. The search by side steps
// reads the same rule from the map's bits (`PassableSquares`, `StandableSquares`); the map tests hold both searches to
// the same paths.
inline bool PathFinder::Enters(const BattleMap::Square& square, bool isEnd, TileType tileMask, int team) {
    if (isEnd) return BattleMap::LetsStand(square, tileMask);
    return BattleMap::LetsPass(square, tileMask, team);
}

bool PathFinder::PathNode::IsWalkable(const FindPathData& walk) const {
    return Enters(*Square, Pos == Cell{walk.tx, walk.ty}, walk.tileMask, walk.Team);
}

void PathFinder::Search(int fx, int fy, const FindPathData& walk, Path& path) {
    path.clear();
    if (bySideSteps) {
        SearchBySideSteps(fx, fy, walk, path);
    } else {
        SearchByNodes(fx, fy, walk, path);
    }
}

void PathFinder::SearchBySideSteps(int fx, int fy, const FindPathData& walk, Path& path) {
    if (!map.InArea(fx, fy) || !map.InArea(walk.tx, walk.ty))
        throw std::out_of_range(
            fmt::format("a path from ({}, {}) to ({}, {}) leaves the map", fx, fy, walk.tx, walk.ty));
    const int end = map.Index(walk.tx, walk.ty);
    // Where a walk may go, as `PassableSquares` has it: where a unit may stand (`StandableSquares`), and on the way
    // over teammates too, but never ending on one (`Enters`). The squares of the tile are looked up once for both.
    const std::uint64_t tiles = map.SquaresOfTile(walk.tileMask);
    const std::uint64_t standable = tiles & ~map.occupiedSquares[0];
    const std::uint64_t passable = standable | (tiles & map.TeammateSquares(walk.Team) & ~(std::uint64_t{1} << end));
    SideStepSearch& search = *bySideSteps;
    int last = search.Search(map.Index(fx, fy), end, passable);
    // The start is where the unit stands already, and only the first steps of the way are taken, back to the last
    // on which a unit may stand, as `WalkableAt` has it: the cells on the way may hold teammates.
    const int length = search.StepsTo(last);
    int taken = std::clamp(walk.maxSteps, 0, length);
    for (int skipped = length - taken; skipped > 0; --skipped) last = search.CameFrom(last);
    for (; taken > 0 && (standable & std::uint64_t{1} << last) == 0; --taken) last = search.CameFrom(last);
    // Written from the last cell back, then copied whole.
    std::array<int, 2 * SideStepSearch::MaxCells> cells;
    auto first = cells.end();
    for (int left = taken; left > 0; --left, last = search.CameFrom(last)) {
        *--first = search.Y(last);
        *--first = search.X(last);
    }
    path.assign(first, cells.end());
}

// The map's own search is of a known type, so this lets the compiler call its step costs directly.
[[gnu::flatten]] void PathFinder::SearchByNodes(int fx, int fy, const FindPathData& walk, Path& path) {
    if (walk.maxSteps > 0)
        path.reserve(2 * static_cast<std::size_t>(std::min(walk.maxSteps, byNodes->Width * byNodes->Height)));
    int step = 0;
    byNodes->SearchEach(fx, fy, walk.tx, walk.ty, walk, /*findNearest=*/true, std::numeric_limits<int>::max(),
                        [&](const PathNode* node) {
                            // The start is where the unit stands already.
                            if (step > 0 && step <= walk.maxSteps) path.insert(path.end(), {node->Pos.X, node->Pos.Y});
                            ++step;
                        });
    while (!path.empty() && !map.WalkableAt(path[path.size() - 2], path.back(), walk.tileMask))
        path.resize(path.size() - 2);
}

} // namespace Quorin
