#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Quorin {

/// The search of `GridSearch` in the one form a battle map asks for, on a grid of at most 64 cells: steps to the four
/// sides only, each costing one, the straight line as the estimate, and the nearest cell when the end cannot be
/// reached. It takes the cells off its queue and breaks every tie as `GridSearch` and its `PriorityQueue` do, the
/// queue's quirk included, so its paths are the same; it keeps what a search has seen, and where it may go, in a bit
/// for each cell, so that a search clears nothing and the look for an unseen cell nearer than the nearest goes over
/// bits. Cells are numbered column by column, x * height + y. Not re-entrant.
class SideStepSearch {
public:
    static constexpr int MaxCells = 64;

    /// Throws `std::invalid_argument` for an empty grid or one of more than `MaxCells` cells.
    SideStepSearch(int width, int height);

    const int Width;
    const int Height;

    /// The last cell of the path from `start` to `end`, or to the nearest cell that can be reached; `CameFrom` leads
    /// back from it to the start. `passable` has a bit for each cell that the path may enter, the end's by whatever
    /// test the end takes; the start's is not read. Both cells must be on the grid.
    int Search(int start, int end, std::uint64_t passable);
    /// The cell before `cell` on the last search's path; -1 for the start.
    int CameFrom(int cell) const { return from[static_cast<std::size_t>(cell)]; }
    /// The steps from the start to a cell that the last search reached.
    int StepsTo(int cell) const { return steps[static_cast<std::size_t>(cell)]; }
    /// Whether the last search found a shorter way to a cell it had queued and moved it along the queue (`Update`),
    /// after which it may take cells out of order.
    bool MovedAlongQueue() const { return moved; }
    int X(int cell) const { return layout->Xs[static_cast<std::size_t>(cell)]; }
    int Y(int cell) const { return layout->Ys[static_cast<std::size_t>(cell)]; }

private:
    static std::uint64_t Bit(int cell) { return std::uint64_t{1} << cell; }

    double Estimate(int cell) const { return toEnd[cell]; }
    int UnseenNearerThan(int nearest, int end) const;

    // The queue as `PriorityQueue` keeps it, comparing the same totals in the same order; it moves a hole rather than
    // swapping, which changes no comparison, and holds each total beside its cell.
    void Push(int cell, double total);
    int Pop();
    /// Moves a cell whose total fell along the list, not the heap, as `PriorityQueue::Update` does. It is rare, so the
    /// cell's place is looked for rather than kept.
    void Update(int cell, double total);

    /// What depends on the grid's size alone: made once for each size, since every battle's map makes a search.
    struct Layout {
        /// The cells next to each, in the order of `GridSearch`: up, down, left, right; off the grid, the cell itself,
        /// which a search has closed by the time it looks around it, so that it needs no test of its own.
        std::array<std::array<std::int16_t, 4>, MaxCells> Around{};
        std::array<std::int8_t, MaxCells> Xs{};
        std::array<std::int8_t, MaxCells> Ys{};
        /// The straight-line distance from each end to each cell.
        std::array<std::array<double, MaxCells>, MaxCells> Estimates{};
        /// A bit at the top of each column, and one for every cell.
        std::uint64_t ColumnTops = 0;
        std::uint64_t All = 0;
    };
    static std::shared_ptr<const Layout> LayoutOf(int width, int height);

    struct Queued {
        double Total;
        int Cell;
    };

    std::shared_ptr<const Layout> layout;
    /// The estimates towards the end of the search under way.
    const double* toEnd = nullptr;

    // The search under way. What is known of a cell is only read once its bit says it was set in this search.
    std::uint64_t open = 0;
    std::uint64_t closed = 0;
    std::uint64_t passes = 0;
    // Not of a character type, whose stores the compiler must take to change anything, the bits above included.
    std::array<std::int16_t, MaxCells> steps{};
    std::array<std::int16_t, MaxCells> from{};
    std::array<Queued, MaxCells> queue{};
    int queued = 0;
    bool moved = false;
};

inline void SideStepSearch::Push(int cell, double total) {
    int position = queued++;
    while (position > 0) {
        const int parent = (position - 1) / 2;
        if (!(total < queue[static_cast<std::size_t>(parent)].Total)) break;
        queue[static_cast<std::size_t>(position)] = queue[static_cast<std::size_t>(parent)];
        position = parent;
    }
    queue[static_cast<std::size_t>(position)] = {total, cell};
}

inline int SideStepSearch::Pop() {
    const int first = queue[0].Cell;
    const Queued moved = queue[static_cast<std::size_t>(--queued)];
    int position = 0;
    for (;;) {
        int smallest = -1;
        double smallestTotal = moved.Total;
        const int left = 2 * position + 1;
        if (left < queued && queue[static_cast<std::size_t>(left)].Total < smallestTotal) {
            smallest = left;
            smallestTotal = queue[static_cast<std::size_t>(left)].Total;
        }
        if (left + 1 < queued && queue[static_cast<std::size_t>(left) + 1].Total < smallestTotal) smallest = left + 1;
        if (smallest < 0) break;
        queue[static_cast<std::size_t>(position)] = queue[static_cast<std::size_t>(smallest)];
        position = smallest;
    }
    queue[static_cast<std::size_t>(position)] = moved;
    return first;
}

inline void SideStepSearch::Update(int cell, double total) {
    int position = 0;
    while (queue[static_cast<std::size_t>(position)].Cell != cell) ++position;
    while (position > 0 && total < queue[static_cast<std::size_t>(position) - 1].Total) {
        queue[static_cast<std::size_t>(position)] = queue[static_cast<std::size_t>(position) - 1];
        --position;
    }
    while (position + 1 < queued && queue[static_cast<std::size_t>(position) + 1].Total < total) {
        queue[static_cast<std::size_t>(position)] = queue[static_cast<std::size_t>(position) + 1];
        ++position;
    }
    queue[static_cast<std::size_t>(position)] = {total, cell};
}

inline int SideStepSearch::UnseenNearerThan(int nearest, int end) const {
    if ((open & Bit(end)) != 0 || ((closed & Bit(end)) == 0 && (passes & Bit(end)) != 0)) return end;
    // The straight line is never below the larger difference of columns or rows, so only the square around the end
    // that reaches as far as the nearest can hold a nearer cell; cells are tried in their order, as the general
    // search tries them.
    const double nearestEstimate = Estimate(nearest);
    std::uint64_t unseen = layout->All & passes & ~(open | closed);
    if (nearestEstimate < static_cast<double>(std::max(Width, Height))) {
        const int endX = X(end);
        const int endY = Y(end);
        const int reach = static_cast<int>(nearestEstimate);
        const int fromX = std::max(endX - reach, 0);
        const int toX = std::min(endX + reach, Width - 1);
        const int fromY = std::max(endY - reach, 0);
        const int toY = std::min(endY + reach, Height - 1);
        const std::uint64_t rows = ((std::uint64_t{2} << (toY - fromY)) - 1) << fromY;
        const int firstColumnBit = fromX * Height;
        const int columnBits = (toX - fromX + 1) * Height;
        const std::uint64_t columns = (columnBits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << columnBits) - 1)
                                      << firstColumnBit;
        unseen &= columns & rows * layout->ColumnTops;
    }
    for (; unseen != 0; unseen &= unseen - 1) {
        const int cell = std::countr_zero(unseen);
        if (Estimate(cell) < nearestEstimate) return cell;
    }
    return -1;
}

inline int SideStepSearch::Search(int start, int end, std::uint64_t passable) {
    open = Bit(start);
    closed = 0;
    passes = passable;
    moved = false;
    toEnd = layout->Estimates[static_cast<std::size_t>(end)].data();
    const auto& around = layout->Around;
    from[static_cast<std::size_t>(start)] = -1;
    steps[static_cast<std::size_t>(start)] = 0;
    queue[0] = {Estimate(start), start};
    queued = 1;
    int nearest = start;
    double nearestEstimate = Estimate(start);
    // When the end cannot be reached, the nearest cell is known once it is closed and no unseen cell could be
    // nearer: see `GridSearch::FindLastNode`.
    int mayBeNearer = -1;
    int nearer = -1;
    while (queued > 0) {
        const int current = Pop();
        if (current == end) return current;
        open &= ~Bit(current);
        closed |= Bit(current);
        // Cells that a step cannot lead to, or need not: impassable or closed.
        const std::uint64_t shut = closed | ~passable;
        const int cost = steps[static_cast<std::size_t>(current)] + 1;
        for (const int side : around[static_cast<std::size_t>(current)]) {
            if ((shut & Bit(side)) != 0) continue;
            const auto at = static_cast<std::size_t>(side);
            if ((open & Bit(side)) == 0) {
                open |= Bit(side);
                from[at] = static_cast<std::int16_t>(current);
                steps[at] = static_cast<std::int16_t>(cost);
                // The same sum of doubles as the general search's, whose costs are whole numbers here.
                const double estimate = Estimate(side);
                Push(side, static_cast<double>(cost) + estimate);
                if (estimate < nearestEstimate) {
                    nearest = side;
                    nearestEstimate = estimate;
                }
            } else if (cost < steps[at]) {
                from[at] = static_cast<std::int16_t>(current);
                steps[at] = static_cast<std::int16_t>(cost);
                Update(side, static_cast<double>(cost) + Estimate(side));
                moved = true;
            }
        }
        if ((closed & Bit(nearest)) != 0 && (nearer != nearest || (closed & Bit(mayBeNearer)) != 0 ||
                                             ((open & Bit(mayBeNearer)) != 0 && mayBeNearer != end))) {
            nearer = nearest;
            mayBeNearer = UnseenNearerThan(nearest, end);
            if (mayBeNearer < 0) return nearest;
        }
    }
    return nearest;
}

} // namespace Quorin
