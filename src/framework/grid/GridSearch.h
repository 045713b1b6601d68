#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>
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
        /// What the search's walkability test said of the node, once asked: -1 before.
        signed char Walkable = -1;
        const PathNode* CameFrom = nullptr;
        /// The search that last touched the node. `State` and `Walkable` hold for that search only; any other
        /// search sees the node unseen and not yet asked, so nodes need no clearing between searches.
        unsigned Search = 0;

        bool operator<(const PathNode& other) const { return F < other.F; }
    };

    const int Width;
    const int Height;

    /// Rules out diagonal steps.
    bool Only4Adjacent = false;
    /// Says that `Heuristic` is never below the larger of the column and row differences, as the straight line is
    /// not. A search that cannot reach its end then looks for an unseen node nearer than the nearest only among the
    /// columns and rows that near the end, rather than over the whole grid.
    bool EstimateCoversRows = false;

    GridSearch(int width, int height);
    virtual ~GridSearch() = default;

    /// The straight-line distance. A search asks this and `NeighborDistance` at every step, so a subclass may change
    /// the estimate or the step costs.
    virtual double Heuristic(const PathNode& inStart, const PathNode& inEnd) const {
        return straightLines[std::abs(inStart.X - inEnd.X) * Height + std::abs(inStart.Y - inEnd.Y)];
    }
    virtual double NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const {
        const int steps = std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y);
        if (steps > 2) throw std::logic_error("the cells are not neighbours");
        return steps == 2 ? std::numbers::sqrt2 : steps;
    }

protected:
    /// Throws `std::out_of_range` outside the grid.
    PathNode& NodeAt(int x, int y);

    /// The last node of the path, whose `CameFrom` links lead back to the start; null when there is no path.
    /// `isWalkable` is asked at most once of each node: of neighbours that are not yet closed, and with `findNearest`
    /// of nodes not yet seen. It must answer the same for a node throughout a search.
    template <class WalkableTest>
    const PathNode* FindLastNode(PathNode& start, PathNode& end, const WalkableTest& isWalkable, bool findNearest,
                                 int maxSearchDist) {
        if (++search == 0) {
            // After four billion searches the stamps come round again: start them afresh.
            for (PathNode& node : nodes) node.Search = 0;
            search = 1;
        }
        Touch(start);
        Touch(end);
        // The test is asked once a node.
        const auto walkable = [&](PathNode& node) {
            Touch(node);
            if (node.Walkable < 0) node.Walkable = isWalkable(std::as_const(node)) ? 1 : 0;
            return node.Walkable != 0;
        };
        orderedOpenSet.Clear();
        Reach(start, nullptr, 0, end);
        const PathNode* nearest = &start;
        const int directions = Only4Adjacent ? 4 : 8;
        // When the end cannot be reached the search would go on through every node it can reach, only to hand back
        // the nearest. That one is known sooner: once it is closed its path no longer changes, and once no node that
        // is still unseen could be nearer, nothing displaces it. No node can be too far from the start to stop at.
        const bool mayStopAtNearest = findNearest && maxSearchDist >= std::max(Width, Height);
        // An unseen node that could be nearer than `nearer`, which was the nearest when it was found.
        const PathNode* mayBeNearer = nullptr;
        const PathNode* nearer = nullptr;

        while (orderedOpenSet.Count() > 0) {
            PathNode& current = orderedOpenSet.Pop();
            if (&current == &end) return &current;
            if (std::max(std::abs(current.X - start.X), std::abs(current.Y - start.Y)) > maxSearchDist) return &current;
            current.State = PathNode::Status::Closed;

            const Around& around = neighbours[current.X * Height + current.Y];
            for (int direction = 0; direction < directions; ++direction) {
                if (around[direction] < 0) continue;
                PathNode& neighbor = nodes[around[direction]];
                Touch(neighbor);
                if (neighbor.State == PathNode::Status::Closed || !walkable(neighbor)) continue;

                const double cost = current.G + NeighborDistance(current, neighbor);
                const bool discovered = neighbor.State == PathNode::Status::Unseen;
                if (discovered || cost < neighbor.G) Reach(neighbor, &current, cost, end);
                if (discovered && neighbor.H < nearest->H) nearest = &neighbor;
            }
            if (mayStopAtNearest && nearest->State == PathNode::Status::Closed &&
                (nearer != nearest || mayBeNearer->State == PathNode::Status::Closed ||
                 (mayBeNearer->State == PathNode::Status::Open && mayBeNearer != &end))) {
                nearer = nearest;
                mayBeNearer = UnseenNearerThan(*nearest, end, walkable);
                if (!mayBeNearer) return nearest;
            }
        }
        return findNearest ? nearest : nullptr;
    }

private:
    bool Contains(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }

    /// A node not yet seen that would be nearer to the end than `nearest`, if the search came to it, or the end
    /// itself while the search could still come to it (an estimate of a subclass's may not put the end nearest); null
    /// for none.
    template <class WalkableTest>
    const PathNode* UnseenNearerThan(const PathNode& nearest, PathNode& end, const WalkableTest& isWalkable) {
        if (end.State == PathNode::Status::Open || (end.State == PathNode::Status::Unseen && isWalkable(end)))
            return &end;
        // A node whole columns or rows further from the end than the nearest is, is no nearer. The columns and rows
        // are gone through in the order of the nodes, so that the node found is the one the whole grid would give.
        int fromX = 0;
        int toX = Width - 1;
        int fromY = 0;
        int toY = Height - 1;
        if (EstimateCoversRows) {
            const int reach = static_cast<int>(std::min(nearest.H, static_cast<double>(std::max(Width, Height))));
            fromX = std::max(end.X - reach, 0);
            toX = std::min(end.X + reach, Width - 1);
            fromY = std::max(end.Y - reach, 0);
            toY = std::min(end.Y + reach, Height - 1);
        }
        for (int x = fromX; x <= toX; ++x) {
            for (int y = fromY; y <= toY; ++y) {
                PathNode& node =
                    nodes[static_cast<std::size_t>(x) * static_cast<std::size_t>(Height) + static_cast<std::size_t>(y)];
                if ((node.Search != search || node.State == PathNode::Status::Unseen) &&
                    Heuristic(node, end) < nearest.H && isWalkable(node))
                    return &node;
            }
        }
        return nullptr;
    }
    /// Makes the node fresh for this search, if this search has not met it yet.
    void Touch(PathNode& node) const {
        if (node.Search == search) return;
        node.Search = search;
        node.State = PathNode::Status::Unseen;
        node.Walkable = -1;
    }
    void Reach(PathNode& node, const PathNode* from, double cost, const PathNode& end) {
        node.CameFrom = from;
        node.G = cost;
        node.H = Heuristic(node, end);
        node.F = node.G + node.H;
        if (std::exchange(node.State, PathNode::Status::Open) == PathNode::Status::Open) {
            orderedOpenSet.Update(node);
        } else {
            orderedOpenSet.Push(node);
        }
    }

    /// The four sides, then the four corners.
    static constexpr std::array<std::pair<int, int>, 8> Steps = {
        {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    /// The nodes next to a node, by their index, in the order of `Steps`; -1 off the grid.
    using Around = std::array<int, Steps.size()>;

    /// What depends only on the grid's size: made once for each size, since every battle's map makes a search.
    struct Layout {
        /// Indexed like the nodes.
        std::vector<Around> Neighbours;
        /// The straight-line distance across each difference of columns and rows, indexed like the nodes.
        std::vector<double> StraightLines;
    };
    static std::shared_ptr<const Layout> LayoutOf(int width, int height);

    std::vector<PathNode> nodes;
    std::shared_ptr<const Layout> layout;
    /// Into the layout.
    const Around* neighbours = nullptr;
    const double* straightLines = nullptr;
    PriorityQueue<PathNode> orderedOpenSet;
    /// The stamp of the search under way; nodes stamped otherwise are unseen by it.
    unsigned search = 0;
};

} // namespace Quorin
