#include "battle/map/PathFinder.h"

#include <algorithm>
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

std::uint64_t BattleMap::PassableSquares(TileType tileMask, int team) const {
    FC::Assert(FitsInBits(), "the map has more squares than bits");
    std::uint64_t passable = 0;
    for (std::size_t index = 0; index < squares.size(); ++index) {
        if (LetsPass(squares[index], tileMask, team)) passable |= std::uint64_t{1} << index;
    }
    return passable;
}

bool BattleMap::CheckSpareSpaceWithTeam(int cx, int cy, TileType tileMask, int team, int tx, int ty) const {
    return cx == tx && cy == ty ? WalkableAt(cx, cy, tileMask) : WalkablePass(cx, cy, tileMask, team);
}

// `CheckSpareSpaceWithTeam` on a cell that is known to be on the map: both searches ask this one test, so that they
// cannot come to differ on where a walk may go.
inline bool PathFinder::Enters(const BattleMap::Square& square, bool isEnd, TileType tileMask, int team) {
    if (isEnd) return !square.Occupant && Matches(square.Tile, tileMask);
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
    const BattleMap::Square* const squares = map.squares.data();
    const int end = map.Index(walk.tx, walk.ty);
    const TileType tileMask = walk.tileMask;
    const int team = walk.Team;
    const auto walkable = [&](int index) { return Enters(squares[index], index == end, tileMask, team); };
    SideStepSearch& search = *bySideSteps;
    int last = search.Search(map.Index(fx, fy), end, walkable);
    // The start is where the unit stands already, and only the first steps of the way are taken.
    const int length = search.StepsTo(last);
    const int taken = std::clamp(walk.maxSteps, 0, length);
    for (int skipped = length - taken; skipped > 0; --skipped) last = search.CameFrom(last);
    // From the last cell back, each cell's row before its column, so that turning the list round gives the path.
    path.reserve(2 * static_cast<std::size_t>(taken));
    for (int left = taken; left > 0; --left, last = search.CameFrom(last)) {
        path.push_back(search.Y(last));
        path.push_back(search.X(last));
    }
    std::ranges::reverse(path);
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
}

} // namespace Quorin
