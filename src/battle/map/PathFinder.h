#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/Forward.h"
#include "battle/map/BattleMap.h"
#include "battle/map/Cell.h"
#include "data/TileType.h"
#include "framework/grid/SideStepSearch.h"
#include "framework/grid/SpatialAStar.h"

namespace Quorin {

/// Who is walking where.
struct FindPathData {
    int maxSteps = 0;
    TileType tileMask{};
    int Team = 0;
    int tx = 0;
    int ty = 0;
};

/// A map's four-neighbour search, built once with it. A map of up to 64 squares is searched over bits; a larger one by
/// the general search, which gives the same paths.
class PathFinder {
public:
    explicit PathFinder(const BattleMap& map);

    /// The first `maxSteps` cells of the way to the target, or to the nearest cell that can be reached, up to the last
    /// on which the walker may stand, in place of what `path` held.
    void Search(int fx, int fy, const FindPathData& walk, Path& path);

private:
    struct PathNode {
        /// The map's square at `Pos`, which lives as long as the map.
        const BattleMap::Square* Square;
        Cell Pos;

        bool IsWalkable(const FindPathData& walk) const;
    };
    /// The map's search goes only from side to side, and a side is a step of one, as the general step cost has it:
    /// this says so to the compiler.
    class AStar final : public SpatialAStar<PathNode, FindPathData> {
    public:
        using SpatialAStar::SpatialAStar;
        double NeighborDistance(const GridSearch::PathNode&, const GridSearch::PathNode&) const override { return 1; }
    };

    /// Whether a walk may enter the square, which is its end or a cell on the way.
    static bool Enters(const BattleMap::Square& square, bool isEnd, TileType tileMask, int team);
    /// Column by column.
    std::vector<PathNode*> BuildNodes(const BattleMap& map);
    void SearchBySideSteps(int fx, int fy, const FindPathData& walk, Path& path);
    void SearchByNodes(int fx, int fy, const FindPathData& walk, Path& path);

    const BattleMap& map;
    /// One of the two, by the map's size.
    std::optional<SideStepSearch> bySideSteps;
    std::vector<PathNode> pathNodes;
    std::unique_ptr<AStar> byNodes;
};

} // namespace Quorin
