/*
 * Builds the tables that a search by side steps reads, once for each grid size, and shares them
 * read-only among the searches of that size. Distances and totals of steps plus distance are
 * worked out as doubles and then replaced by their ranks, so that a search compares integers yet
 * meets the same order and the same ties. The tables build on one another: coordinates first, then
 * distance ranks, then keys and the sets of nearer cells.
 */
#include "framework/grid/SideStepSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Quorin {

SideStepSearch::SideStepSearch(int width, int height) : Width(width), Height(height), layout(LayoutOf(width, height)) {
    // `Search` resets just the places that the search before it left filled, and `Pop` reads
    // children beyond the queue's end, so every place has to start as `Past`.
    queue.fill(Past);
}

std::shared_ptr<const SideStepSearch::Layout> SideStepSearch::LayoutOf(int width, int height) {
    if (width <= 0 || height <= 0 || width * height > MaxCells)
        throw std::invalid_argument(
            fmt::format("a grid of {} by {} cells is not searched by side steps", width, height));
    static std::mutex guard;
    static std::vector<std::pair<std::pair<int, int>, std::shared_ptr<const Layout>>> made;
    // Held through the build as well, so that two threads asking for the same new size do not both
    // make it.
    const std::scoped_lock lock(guard);
    for (const auto& [size, layout] : made) {
        if (size == std::pair(width, height)) return layout;
    }

    auto layout = std::make_shared<Layout>();
    const int cells = width * height;
    const auto cell = [&](int x, int y) {
        return static_cast<std::int16_t>(x >= 0 && x < width && y >= 0 && y < height ? x * height + y : -1);
    };
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::size_t at = static_cast<std::size_t>(cell(x, y));
            const auto side = [&](int sx, int sy) {
                const std::int16_t next = cell(sx, sy);
                return next < 0 ? static_cast<std::int16_t>(at) : next;
            };
            layout->Around[at] = {side(x, y - 1), side(x, y + 1), side(x - 1, y), side(x + 1, y)};
            for (std::size_t direction = 0; direction < layout->Around[at].size(); ++direction)
                layout->AroundBits[at][direction] = Bit(layout->Around[at][direction]);
            layout->Xs[at] = static_cast<std::int8_t>(x);
            layout->Ys[at] = static_cast<std::int8_t>(y);
        }
    }
    // The straight line across each difference of columns and rows, as `GridSearch` works it out, and its rank among
    // them all; then the ranks of the totals, from the same sums of doubles as the general search's.
    const auto rank = [](const std::vector<double>& ranked, double value) {
        // Each value looked up went into the list by the same arithmetic, so it is found exactly,
        // and equal values share a rank.
        return std::ranges::lower_bound(ranked, value) - ranked.begin();
    };
    std::vector<double> across;
    // Indexed by dx * height + dy, as the lookup below is. On a grid of 3 by 2 the squares are 0,
    // 1, 1, 2, 4, 5, and the ranks 0, 1, 1, 2, 3, 4.
    for (int dx = 0; dx < width; ++dx) {
        for (int dy = 0; dy < height; ++dy) across.push_back(std::sqrt(dx * dx + dy * dy));
    }
    std::vector<double> distances = across;
    std::ranges::sort(distances);
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
    std::vector<std::uint8_t> nearnessAcross;
    for (const double distance : across) nearnessAcross.push_back(static_cast<std::uint8_t>(rank(distances, distance)));
    for (int end = 0; end < cells; ++end) {
        for (int at = 0; at < cells; ++at) {
            const int difference =
                (std::abs(layout->Xs[end] - layout->Xs[at]) * height) + std::abs(layout->Ys[end] - layout->Ys[at]);
            layout->Nearness[end][at] = nearnessAcross[static_cast<std::size_t>(difference)];
        }
    }
    std::vector<double> totals;
    for (int steps = 0; steps <= MaxCells; ++steps) {
        for (const double distance : distances) totals.push_back(static_cast<double>(steps) + distance);
    }
    std::ranges::sort(totals);
    totals.erase(std::unique(totals.begin(), totals.end()), totals.end());
    for (int steps = 0; steps <= MaxCells; ++steps) {
        for (std::size_t near = 0; near < distances.size(); ++near) {
            // Different mixes can make one total and must tie: on 3 by 2, one step and distance 1,
            // or two steps and distance 0, both make 2, whose rank is 3, so both keys are 3 << 6 =
            // 192.
            const auto total = static_cast<Key>(rank(totals, static_cast<double>(steps) + distances[near]));
            layout->Keys[static_cast<std::size_t>(steps)][near] = total << CellBits;
        }
    }
    for (int end = 0; end < cells; ++end) {
        auto& nearer = layout->Nearer[static_cast<std::size_t>(end)];
        // A cell of rank r goes in at r + 1, so once the sets are accumulated, entry k holds the
        // ranks below k and not k itself. On 3 by 2 with end 0, entry 2 holds cells 0, 1 and 2,
        // the bits 7.
        for (int at = 0; at < cells; ++at) nearer[layout->Nearness[end][at] + std::size_t{1}] |= Bit(at);
        for (std::size_t rank = 1; rank < nearer.size(); ++rank) nearer[rank] |= nearer[rank - 1];
    }
    return made.emplace_back(std::pair(width, height), std::move(layout)).second;
}

} // namespace Quorin
