#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Log.h"

namespace Quorin {
namespace {

std::size_t CellIndex(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

Texture::Texture(Bitmap picture, std::filesystem::path source)
    : bitmap(std::move(picture)),
      source(std::move(source)),
      size{static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)},
      opaque(std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.a == 255; })) {
    FindClearCells();
}

void Texture::FindClearCells() {
    // Below this, a picture is mostly an icon or a label, and cutting it up would cost more than it saves.
    constexpr int SmallestSide = 128;
    constexpr int FineSide = 4;
    constexpr int CoarseSide = 16;
    // A neighbour's ink reaches into a square when it is filtered, or halved twice for a picture drawn small.
    static_assert(CoarseSide >= 8, "the rim that filtering reaches must lie within the next square");
    if (opaque || bitmap.Width < SmallestSide || bitmap.Height < SmallestSide) return;

    const auto columnsOf = [this](int side) { return (bitmap.Width + side - 1) / side; };
    const auto rowsOf = [this](int side) { return (bitmap.Height + side - 1) / side; };
    const auto clearOf = [&](int side, const std::vector<bool>& inked) {
        ClearSquares squares{.Side = side, .Columns = columnsOf(side)};
        const int columns = squares.Columns;
        const int rows = rowsOf(side);
        bool anyClear = false;
        squares.Clear.assign(inked.size(), false);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                bool clear = true;
                for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y)
                    for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x)
                        clear = clear && !inked[CellIndex(y * columns + x)];
                squares.Clear[CellIndex(row * columns + column)] = clear;
                anyClear = anyClear || clear;
            }
        }
        if (!anyClear) squares = {};
        return squares;
    };
    // One pass over the texels marks both sizes of square.
    std::vector<bool> inkedFine(CellIndex(columnsOf(FineSide) * rowsOf(FineSide)));
    std::vector<bool> inkedCoarse(CellIndex(columnsOf(CoarseSide) * rowsOf(CoarseSide)));
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            if (bitmap.At(x, y) == Pixel{}) continue;
            inkedFine[CellIndex(y / FineSide * columnsOf(FineSide) + x / FineSide)] = true;
            inkedCoarse[CellIndex(y / CoarseSide * columnsOf(CoarseSide) + x / CoarseSide)] = true;
        }
    }
    fine = clearOf(FineSide, inkedFine);
    coarse = clearOf(CoarseSide, inkedCoarse);
}

const Bitmap& Texture::Picture() const {
    if (!bitmap.Pixels.empty() || source.empty() || size.x * size.y == 0) return bitmap;
    try {
        Bitmap read = Bitmap::Load(source);
        if (read.Width == static_cast<int>(size.x) && read.Height == static_cast<int>(size.y))
            bitmap = std::move(read);
        else
            Log::Warning(source.string() + " has changed size since it was first read");
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
    }
    return bitmap;
}

void Texture::LetGoOfPixels() const {
    if (kept || source.empty()) return;
    bitmap.Pixels = {};
}

} // namespace Quorin
