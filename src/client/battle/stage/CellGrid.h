/*
 * Stores a pointer for each cell of a map in one vector. Reading outside the map gives null, but
 * writing there throws. The grid does not own the views, so a cell must be cleared when its view
 * is destroyed.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace Quorin {

/// At most one view for each cell of a map.
template <class View>
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int width, int height) : width(width), height(height), views(static_cast<std::size_t>(width * height)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// Null outside.
    View* At(int x, int y) const { return Contains(x, y) ? views[Index(x, y)] : nullptr; }
    void Set(int x, int y, View* view) {
        if (!Contains(x, y)) throw std::out_of_range("the cell is outside the map");
        views[Index(x, y)] = view;
    }

    /// Column by column.
    auto begin() const { return views.begin(); }
    auto end() const { return views.end(); }

private:
    // With a height of 5, cell (2, 3) is at 2 * 5 + 3 = 13. Check `Contains` first.
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * height + y; }

    int width = 0;
    int height = 0;
    std::vector<View*> views;
};

} // namespace Quorin
