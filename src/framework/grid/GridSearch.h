#pragma once

#include <functional>
#include <vector>

#include "framework/grid/PriorityQueue.h"

namespace Quorin {

/// A* over the cells of a grid; the part of `SpatialAStar` that needs no user types. An equally short but different
/// path changes a battle, so the neighbour order and every tie-break are fixed. Not re-entrant.
class GridSearch {
public:
    struct PathNode : IIndexedObject {
        enum class Status { Unseen, Open, Closed };

        int X = 0;
        int Y = 0;
        double G = 0; ///< The cost from the start.
        double H = 0; ///< The estimated cost to the end.
        double F = 0; ///< Their sum.
        Status State = Status::Unseen;
        const PathNode* CameFrom = nullptr;

        bool operator<(const PathNode& other) const { return F < other.F; }
    };

    const int Width;
    const int Height;

    /// Rules out diagonal steps.
    bool Only4Adjacent = false;

    GridSearch(int width, int height);
    virtual ~GridSearch() = default;

    /// The straight-line distance. A search asks this and `NeighborDistance` at every step, so a subclass may change
    /// the estimate or the step costs.
    virtual double Heuristic(const PathNode& inStart, const PathNode& inEnd) const;
    virtual double NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const;

protected:
    using WalkableTest = std::function<bool(const PathNode&)>;

    /// Throws `std::out_of_range` outside the grid.
    PathNode& NodeAt(int x, int y);

    /// The last node of the path, whose `CameFrom` links lead back to the start; null when there is no path.
    const PathNode* FindLastNode(PathNode& start, const PathNode& end, const WalkableTest& isWalkable, bool findNearest,
                                 int maxSearchDist);

private:
    bool Contains(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    void Reach(PathNode& node, const PathNode* from, double cost, const PathNode& end);

    std::vector<PathNode> nodes;
    PriorityQueue<PathNode> orderedOpenSet;
};

} // namespace Quorin
