#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace Quorin {

/// The search of `GridSearch` in the one form a battle map asks for, on a grid of at most 64 cells: steps to the four
/// sides only, each costing one, the straight line as the estimate, and the nearest cell when the end cannot be
/// reached. It takes the cells off its queue and breaks every tie as `GridSearch` and its `PriorityQueue` do, the
/// queue's quirk included, so its paths are the same; it keeps what a search has seen, and where it may go, in a bit
/// for each cell, so that a search clears no more than the places of the queue that the last one left filled, and the
/// look for an unseen cell nearer than the nearest goes over bits. Cells are numbered column by column, x * height + y.
/// Not re-entrant.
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
    int CameFrom(int cell) const { return static_cast<std::int16_t>(reached[static_cast<std::size_t>(cell)] & Froms); }
    /// The steps from the start to a cell that the last search reached.
    int StepsTo(int cell) const { return static_cast<int>(reached[static_cast<std::size_t>(cell)] >> StepsShift); }
    /// Whether the last search found a shorter way to a cell it had queued and moved it along the queue (`Update`),
    /// after which it may take cells out of order.
    bool MovedAlongQueue() const { return moved; }
    int X(int cell) const { return layout->Xs[static_cast<std::size_t>(cell)]; }
    int Y(int cell) const { return layout->Ys[static_cast<std::size_t>(cell)]; }

private:
    static std::uint64_t Bit(int cell) { return std::uint64_t{1} << cell; }

    static constexpr int StepsShift = 16;
    static constexpr std::uint32_t Froms = (std::uint32_t{1} << StepsShift) - 1;

    /// A cell in the queue: the rank of its total among every total that a search on the grid can reach, above the
    /// cell's number. Ranks compare as the totals do, equal ones included; `a < (b & Totals)` and `(a | Cells) < b`
    /// compare the totals alone, whatever the cells, since no cell's bits lift a key to the next rank.
    using Key = std::uint32_t;
    static constexpr int CellBits = 6;
    static constexpr Key Cells = (Key{1} << CellBits) - 1;
    static constexpr Key Totals = ~Cells;
    /// The queue's room: a cell can be queued once at a time, and the children of its last place lie inside.
    static constexpr int QueueRoom = 2 * MaxCells + 2;
    /// Every place past the queue's end but the first, so that a place's children need no test of the queue's length:
    /// no total is above it, and a cell moves down the heap only past a smaller total.
    static constexpr Key Past = ~Key{0};

    int UnseenNearerThan(int nearest, int end, const std::uint8_t* nearness, std::uint64_t open, std::uint64_t closed,
                         std::uint64_t passable) const;

    // The queue as `PriorityQueue` keeps it, comparing the same totals in the same order; it moves a hole rather than
    // swapping, which changes no comparison, and holds the rank of each total above its cell. The length is the
    // caller's, so that it stays in a register.
    void Push(std::size_t& queued, Key key);
    int Pop(std::size_t& queued);
    /// Moves a cell whose total fell along the list, not the heap, as `PriorityQueue::Update` does. It is rare, so the
    /// cell's place is looked for rather than kept.
    void Update(std::size_t queued, Key key);

    /// What depends on the grid's size alone: made once for each size, since every battle's map makes a search.
    struct Layout {
        /// The cells next to each, in the order of `GridSearch`: up, down, left, right; off the grid, the cell itself,
        /// which a search has closed by the time it looks around it, so that it needs no test of its own.
        std::array<std::array<std::int16_t, 4>, MaxCells> Around{};
        /// Their bits, which a search tests before it needs the cell.
        std::array<std::array<std::uint64_t, 4>, MaxCells> AroundBits{};
        std::array<std::int8_t, MaxCells> Xs{};
        std::array<std::int8_t, MaxCells> Ys{};
        /// The rank of the straight-line distance from each end to each cell among all such distances: ranks compare
        /// as the distances do.
        std::array<std::array<std::uint8_t, MaxCells>, MaxCells> Nearness{};
        /// For each end and rank, the cells nearer to the end than that rank.
        std::array<std::array<std::uint64_t, MaxCells + 1>, MaxCells> Nearer{};
        /// The key of a total of so many steps and a distance of that rank, without the cell; steps up to a path
        /// through every cell.
        std::array<std::array<Key, MaxCells>, MaxCells + 1> Keys{};
    };
    static std::shared_ptr<const Layout> LayoutOf(int width, int height);

    std::shared_ptr<const Layout> layout;

    // What the last search found. What is known of a cell is only read once the search has reached it.
    // Not of a character type, whose stores the compiler must take to change anything.
    /// The cell each was reached from, in the low half, and the steps to it above, so that reaching a cell is one
    /// store.
    std::array<std::uint32_t, MaxCells> reached{};
    /// Past the cells that the last search left queued, every total is `Past`.
    std::array<Key, QueueRoom> queue{};
    std::size_t leftQueued = 0;
    bool moved = false;
};

inline void SideStepSearch::Push(std::size_t& queued, Key key) {
    std::size_t position = queued++;
    const Key keyAbove = key | Cells;
    while (position > 0) {
        const std::size_t parent = (position - 1) / 2;
        if (!(keyAbove < queue[parent])) break;
        queue[position] = queue[parent];
        position = parent;
    }
    queue[position] = key;
}

inline int SideStepSearch::Pop(std::size_t& queued) {
    const Key first = queue[0];
    const Key last = queue[--queued];
    // When the queue empties the first place is marked, and then given the last cell, which is all one: it is never a
    // child.
    queue[queued] = Past;
    const Key lastTotal = last & Totals;
    std::size_t position = 0;
    for (;;) {
        // The left child unless the right one is smaller, and it only if it is smaller than the last: the same
        // comparisons' outcome as `PriorityQueue::Pop`, where a child past the end never compares smaller. Added
        // rather than chosen, so that the compiler does not branch on a test that goes either way.
        const std::size_t child = 2 * position + 1;
        const std::size_t smaller = child + static_cast<std::size_t>(queue[child + 1] < (queue[child] & Totals));
        if (!(queue[smaller] < lastTotal)) break;
        queue[position] = queue[smaller];
        position = smaller;
    }
    queue[position] = last;
    return static_cast<int>(first & Cells);
}

inline void SideStepSearch::Update(std::size_t queued, Key key) {
    const Key cell = key & Cells;
    std::size_t position = 0;
    while ((queue[position] & Cells) != cell) ++position;
    while (position > 0 && (key | Cells) < queue[position - 1]) {
        queue[position] = queue[position - 1];
        --position;
    }
    while (position + 1 < queued && queue[position + 1] < (key & Totals)) {
        queue[position] = queue[position + 1];
        ++position;
    }
    queue[position] = key;
}

inline int SideStepSearch::UnseenNearerThan(int nearest, int end, const std::uint8_t* nearness, std::uint64_t open,
                                            std::uint64_t closed, std::uint64_t passable) const {
    if ((open & Bit(end)) != 0 || ((closed & Bit(end)) == 0 && (passable & Bit(end)) != 0)) return end;
    // The first in the cells' order, as the general search tries them.
    const std::uint64_t nearer =
        layout->Nearer[static_cast<std::size_t>(end)][nearness[nearest]] & passable & ~(open | closed);
    return nearer == 0 ? -1 : std::countr_zero(nearer);
}

inline int SideStepSearch::Search(int start, int end, std::uint64_t passable) {
    // What the search keeps is in locals, which the stores into the queue and the links cannot change.
    std::uint64_t open = Bit(start);
    std::uint64_t closed = 0;
    moved = false;
    const std::uint8_t* nearness = layout->Nearness[static_cast<std::size_t>(end)].data();
    const auto& around = layout->Around;
    const auto& aroundBits = layout->AroundBits;
    reached[static_cast<std::size_t>(start)] = Froms;
    for (std::size_t place = 1; place < leftQueued; ++place) queue[place] = Past;
    queue[0] = layout->Keys[0][nearness[start]] | static_cast<Key>(start);
    std::size_t queued = 1;
    int nearest = start;
    int nearestNearness = nearness[start];
    // When the end cannot be reached, the nearest cell is known once it is closed and no unseen cell could be
    // nearer: see `GridSearch::FindLastNode`.
    int mayBeNearer = -1;
    int nearer = -1;
    while (queued > 0) {
        const int current = Pop(queued);
        if (current == end) {
            leftQueued = queued;
            return current;
        }
        open &= ~Bit(current);
        closed |= Bit(current);
        // Cells that a step cannot lead to, or need not: impassable or closed.
        const std::uint64_t shut = closed | ~passable;
        const int cost = StepsTo(current) + 1;
        const std::uint32_t way = static_cast<std::uint32_t>(cost) << StepsShift | static_cast<std::uint32_t>(current);
        // The keys of the general search's totals, whose costs are whole numbers here.
        const auto& keys = layout->Keys[static_cast<std::size_t>(cost)];
        const auto& sides = around[static_cast<std::size_t>(current)];
        const auto& sideBits = aroundBits[static_cast<std::size_t>(current)];
#pragma GCC unroll 4
        for (std::size_t direction = 0; direction < sides.size(); ++direction) {
            const std::uint64_t bit = sideBits[direction];
            if ((shut & bit) != 0) continue;
            const int side = sides[direction];
            const auto at = static_cast<std::size_t>(side);
            if ((open & bit) == 0) {
                open |= bit;
                reached[at] = way;
                const int near = nearness[side];
                Push(queued, keys[static_cast<std::size_t>(near)] | static_cast<Key>(side));
                if (near < nearestNearness) {
                    nearest = side;
                    nearestNearness = near;
                }
            } else if (way < (reached[at] & ~Froms)) {
                reached[at] = way;
                Update(queued, keys[nearness[side]] | static_cast<Key>(side));
                moved = true;
            }
        }
        if ((closed & Bit(nearest)) != 0 && (nearer != nearest || (closed & Bit(mayBeNearer)) != 0 ||
                                             ((open & Bit(mayBeNearer)) != 0 && mayBeNearer != end))) {
            nearer = nearest;
            mayBeNearer = UnseenNearerThan(nearest, end, nearness, open, closed, passable);
            if (mayBeNearer < 0) break;
        }
    }
    leftQueued = queued;
    return nearest;
}

} // namespace Quorin
