#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/grid/GridSearch.h"

namespace Quorin {

template <class Node, class Context>
concept IPathNode = requires(Node& node, const Context& inContext) {
    { node.IsWalkable(inContext) } -> std::convertible_to<bool>;
};

/// Finds paths over a grid of the caller's nodes, which must outlive it. Each search hands its `Context` to the nodes'
/// `IsWalkable`.
template <class Node, class Context>
class SpatialAStar : public GridSearch {
public:
    /// Indexed [x][y].
    using Grid = std::vector<std::vector<Node*>>;
    using Path = std::vector<Node*>;

    explicit SpatialAStar(const Grid& inGrid)
        : SpatialAStar(static_cast<int>(inGrid.size()), inGrid.empty() ? 0 : static_cast<int>(inGrid[0].size()),
                       Flatten(inGrid)) {}
    /// The nodes column by column, as `Grid` would hold them.
    SpatialAStar(int width, int height, std::vector<Node*> inNodes)
        : GridSearch(width, height), userNodes(std::move(inNodes)) {
        static_assert(IPathNode<Node, Context>);
        if (std::ssize(userNodes) != static_cast<std::ptrdiff_t>(Width) * Height ||
            std::ranges::count(userNodes, nullptr) > 0) {
            throw std::invalid_argument("a cell of the grid has no node");
        }
        backwards.reserve(userNodes.size());
    }

    /// The nodes from the start, which need not be walkable, to the end. When the end cannot be reached there is no
    /// path, or with `findNearest` the one that comes closest. The search also stops at the first node it takes that is
    /// more than `maxSearchDist` columns or rows from the start.
    std::optional<Path> Search(int inStartX, int inStartY, int inEndX, int inEndY, const Context& inUserContext = {},
                               bool findNearest = false, int maxSearchDist = std::numeric_limits<int>::max()) {
        Path path;
        const bool found = SearchEach(inStartX, inStartY, inEndX, inEndY, inUserContext, findNearest, maxSearchDist,
                                      [&](Node* node) { path.push_back(node); });
        if (!found) return std::nullopt;
        return path;
    }

    /// As `Search`, but hands the nodes of the path, from the start on, to `visit` rather than making a list of them.
    /// False when there is no path.
    template <class Visit>
    bool SearchEach(int inStartX, int inStartY, int inEndX, int inEndY, const Context& inUserContext, bool findNearest,
                    int maxSearchDist, Visit visit) {
        const auto isWalkable = [&](const PathNode& node) { return UserNode(node)->IsWalkable(inUserContext); };
        PathNode& start = NodeAt(inStartX, inStartY);
        const PathNode* node = FindLastNode(start, NodeAt(inEndX, inEndY), isWalkable, findNearest, maxSearchDist);
        if (node == nullptr) return false;

        backwards.clear();
        for (; node != nullptr; node = node->CameFrom) backwards.push_back(UserNode(*node));
        for (auto cell = backwards.rbegin(); cell != backwards.rend(); ++cell) visit(*cell);
        return true;
    }

private:
    Node* UserNode(const PathNode& node) const {
        return userNodes[static_cast<std::size_t>(node.X) * static_cast<std::size_t>(Height) +
                         static_cast<std::size_t>(node.Y)];
    }

    static std::vector<Node*> Flatten(const Grid& grid) {
        std::vector<Node*> flat;
        for (const auto& column : grid) {
            if (column.size() != grid.front().size()) throw std::invalid_argument("a cell of the grid has no node");
            flat.insert(flat.end(), column.begin(), column.end());
        }
        return flat;
    }

    /// Indexed like the search's own nodes.
    std::vector<Node*> userNodes;
    /// The last path, from its end; kept so that a search allocates nothing once the first has run.
    Path backwards;
};

} // namespace Quorin
