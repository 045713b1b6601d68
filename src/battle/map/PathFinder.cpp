#include "battle/map/PathFinder.h"

#include "battle/map/BattleMap.h"

namespace Quorin {

PathFinder::PathFinder(const BattleMap& map) : search(BuildNodes(map)) {
    search.Only4Adjacent = true;
}

PathFinder::AStar::Grid PathFinder::BuildNodes(const BattleMap& map) {
    pathNodes.reserve(static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(map.Height));
    AStar::Grid grid(static_cast<std::size_t>(map.Width));
    for (int x = 0; x < map.Width; ++x) {
        grid[x].reserve(static_cast<std::size_t>(map.Height));
        for (int y = 0; y < map.Height; ++y) grid[x].push_back(&pathNodes.emplace_back(PathNode{&map, {x, y}}));
    }
    return grid;
}

bool PathFinder::PathNode::IsWalkable(const FindPathData& walk) const {
    return Map->CheckSpareSpaceWithTeam(Pos.X, Pos.Y, walk.tileMask, walk.Team, walk.tx, walk.ty);
}

Path PathFinder::Search(int fx, int fy, const FindPathData& walk) {
    Path path;
    const auto nodes = search.Search(fx, fy, walk.tx, walk.ty, walk, /*findNearest=*/true);
    if (!nodes) return path;
    path.reserve(2 * nodes->size());
    for (int step = 1; step < std::ssize(*nodes) && step <= walk.maxSteps; ++step) {
        const Cell cell = (*nodes)[step]->Pos;
        path.insert(path.end(), {cell.X, cell.Y});
    }
    return path;
}

} // namespace Quorin
