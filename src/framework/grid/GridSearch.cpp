#include "framework/grid/GridSearch.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorin {
namespace {

using Status = GridSearch::PathNode::Status;

/// The four sides, then the four corners.
constexpr std::array<std::pair<int, int>, 8> Steps = {
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

} // namespace

GridSearch::GridSearch(int width, int height) : Width(width), Height(height) {
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) nodes.push_back({.X = x, .Y = y});
    }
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

const GridSearch::PathNode* GridSearch::FindLastNode(PathNode& start, const PathNode& end,
                                                     const WalkableTest& isWalkable, bool findNearest,
                                                     int maxSearchDist) {
    for (PathNode& node : nodes) node.State = Status::Unseen;
    orderedOpenSet.Clear();
    Reach(start, nullptr, 0, end);
    const PathNode* nearest = &start;

    while (orderedOpenSet.Count() > 0) {
        PathNode& current = orderedOpenSet.Pop();
        if (&current == &end) return &current;
        if (std::max(std::abs(current.X - start.X), std::abs(current.Y - start.Y)) > maxSearchDist) return &current;
        current.State = Status::Closed;

        for (const auto& [dx, dy] : std::span(Steps).first(Only4Adjacent ? 4 : 8)) {
            if (!Contains(current.X + dx, current.Y + dy)) continue;
            PathNode& neighbor = nodes[(current.X + dx) * Height + current.Y + dy];
            if (neighbor.State == Status::Closed || !isWalkable(neighbor)) continue;

            const double cost = current.G + NeighborDistance(current, neighbor);
            const bool discovered = neighbor.State == Status::Unseen;
            if (discovered || cost < neighbor.G) Reach(neighbor, &current, cost, end);
            if (discovered && neighbor.H < nearest->H) nearest = &neighbor;
        }
    }
    return findNearest ? nearest : nullptr;
}

void GridSearch::Reach(PathNode& node, const PathNode* from, double cost, const PathNode& end) {
    node.CameFrom = from;
    node.G = cost;
    node.H = Heuristic(node, end);
    node.F = node.G + node.H;
    if (std::exchange(node.State, Status::Open) == Status::Open) {
        orderedOpenSet.Update(node);
    } else {
        orderedOpenSet.Push(node);
    }
}

} // namespace Quorin
