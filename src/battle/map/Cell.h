#pragma once

namespace Quorin {

/// A square of the battle map.
struct Cell {
    int X = 0;
    int Y = 0;

    bool operator==(const Cell&) const = default;
};

/// What a range test reports when nothing is in range.
inline constexpr Cell NoCell{-1, -1};

constexpr int Distance(Cell a, Cell b) {
    return (a.X > b.X ? a.X - b.X : b.X - a.X) + (a.Y > b.Y ? a.Y - b.Y : b.Y - a.Y);
}

} // namespace Quorin
