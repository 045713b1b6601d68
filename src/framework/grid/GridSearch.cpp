/*
 * Prepares what a search runs on: the nodes of one grid, and neighbour and distance tables shared
 * by grids of equal size. Nodes and tables all use the index `x * height + y`, so their loops must
 * run in the same order.
 */
#include "framework/grid/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorin {

GridSearch::GridSearch(int width, int height)
    : Width(width),
      Height(height),
      layout(LayoutOf(width, height)),
      neighbours(layout->Neighbours.data()),
      straightLines(layout->StraightLines.data()) {
    nodes.reserve(layout->Neighbours.size());
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) nodes.push_back({.X = x, .Y = y});
    }
    orderedOpenSet.Reserve(nodes.size());
}

std::shared_ptr<const GridSearch::Layout> GridSearch::LayoutOf(int width, int height) {
    static std::mutex guard;
    static std::vector<std::pair<std::pair<int, int>, std::shared_ptr<const Layout>>> made;
    // Held while a layout is built too, so threads asking for the same new size share one.
    const std::scoped_lock lock(guard);
    for (const auto& [size, layout] : made) {
        if (size == std::pair(width, height)) return layout;
    }

    // A negative size counts as 0; cast directly, it would ask for an enormous reserve.
    const auto cells = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
    auto layout = std::make_shared<Layout>();
    layout->Neighbours.reserve(cells);
    layout->StraightLines.reserve(cells);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Around& around = layout->Neighbours.emplace_back();
            for (std::size_t direction = 0; direction < Steps.size(); ++direction) {
                const int nx = x + Steps[direction].first;
                const int ny = y + Steps[direction].second;
                // In a 3 by 5 grid, the step (1, 0) from cell (1, 0) gives 2 * 5 + 0 = 10. The
                // step (0, -1) would give 4, which is cell (0, 4), hence the test on both
                // coordinates.
                around[direction] = nx >= 0 && nx < width && ny >= 0 && ny < height ? nx * height + ny : -1;
            }
            layout->StraightLines.push_back(std::sqrt(x * x + y * y));
        }
    }
    return made.emplace_back(std::pair(width, height), std::move(layout)).second;
}

GridSearch::PathNode& GridSearch::NodeAt(int x, int y) {
    // Checking the index alone would not do: with height 5, (0, 5) would land on cell (1, 0).
    if (!Contains(x, y)) throw std::out_of_range(fmt::format("cell ({}, {}) is outside the grid", x, y));
    return nodes[x * Height + y];
}

} // namespace Quorin
