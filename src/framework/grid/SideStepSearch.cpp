#include "framework/grid/SideStepSearch.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Quorin {

SideStepSearch::SideStepSearch(int width, int height) : Width(width), Height(height), layout(LayoutOf(width, height)) {
    for (Queued& place : queue) place.Total = Past;
}

std::shared_ptr<const SideStepSearch::Layout> SideStepSearch::LayoutOf(int width, int height) {
    if (width <= 0 || height <= 0 || width * height > MaxCells)
        throw std::invalid_argument(
            fmt::format("a grid of {} by {} cells is not searched by side steps", width, height));
    static std::mutex guard;
    static std::vector<std::pair<std::pair<int, int>, std::shared_ptr<const Layout>>> made;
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
        layout->ColumnTops |= Bit(x * height);
        for (int y = 0; y < height; ++y) {
            const std::size_t at = static_cast<std::size_t>(cell(x, y));
            const auto side = [&](int sx, int sy) {
                const std::int16_t next = cell(sx, sy);
                return next < 0 ? static_cast<std::int16_t>(at) : next;
            };
            layout->Around[at] = {side(x, y - 1), side(x, y + 1), side(x - 1, y), side(x + 1, y)};
            layout->Xs[at] = static_cast<std::int8_t>(x);
            layout->Ys[at] = static_cast<std::int8_t>(y);
        }
    }
    for (int end = 0; end < cells; ++end) {
        for (int at = 0; at < cells; ++at) {
            const int dx = std::abs(layout->Xs[end] - layout->Xs[at]);
            const int dy = std::abs(layout->Ys[end] - layout->Ys[at]);
            // As `GridSearch` works it out.
            layout->Estimates[end][at] = std::sqrt(dx * dx + dy * dy);
        }
    }
    layout->All = cells == MaxCells ? ~std::uint64_t{0} : Bit(cells) - 1;
    return made.emplace_back(std::pair(width, height), std::move(layout)).second;
}

} // namespace Quorin
