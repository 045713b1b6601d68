#include "framework/grid/GridSearch.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorin {

GridSearch::GridSearch(int width, int height) : Width(width), Height(height) {
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) nodes.push_back({.X = x, .Y = y});
    }
    orderedOpenSet.Reserve(nodes.size());
}

double GridSearch::Heuristic(const PathNode& inStart, const PathNode& inEnd) const {
    const int dx = inStart.X - inEnd.X;
    const int dy = inStart.Y - inEnd.Y;
    return std::sqrt(dx * dx + dy * dy);
}

double GridSearch::NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const {
    const int steps = std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y);
    if (steps > 2) throw std::logic_error("the cells are not neighbours");
    return steps == 2 ? std::numbers::sqrt2 : steps;
}

GridSearch::PathNode& GridSearch::NodeAt(int x, int y) {
    if (!Contains(x, y)) throw std::out_of_range(fmt::format("cell ({}, {}) is outside the grid", x, y));
    return nodes[x * Height + y];
}

void GridSearch::Reach(PathNode& node, const PathNode* from, double cost, const PathNode& end) {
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

} // namespace Quorin
