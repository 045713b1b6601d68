#include "framework/grid/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorin {

GridSearch::GridSearch(int width, int height) : Width(width), Height(height) {
    // Every battle's map makes one.
    const auto cells = static_cast<std::size_t>(std::max(Width, 0)) * static_cast<std::size_t>(std::max(Height, 0));
    nodes.reserve(cells);
    neighbours.reserve(cells);
    straightLines.reserve(cells);
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) {
            nodes.push_back({.X = x, .Y = y});
            Around& around = neighbours.emplace_back();
            for (std::size_t direction = 0; direction < Steps.size(); ++direction) {
                const int nx = x + Steps[direction].first;
                const int ny = y + Steps[direction].second;
                around[direction] = Contains(nx, ny) ? nx * Height + ny : -1;
            }
            straightLines.push_back(std::sqrt(x * x + y * y));
        }
    }
    orderedOpenSet.Reserve(nodes.size());
}

GridSearch::PathNode& GridSearch::NodeAt(int x, int y) {
    if (!Contains(x, y)) throw std::out_of_range(fmt::format("cell ({}, {}) is outside the grid", x, y));
    return nodes[x * Height + y];
}

} // namespace Quorin
