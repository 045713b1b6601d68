#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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
      size{static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)} {
    Examine();
}

Texture::Texture(std::filesystem::path source, Vector2 size) : source(std::move(source)), size(size) {}

void Texture::Examine() const {
    if (std::exchange(examined, true)) return;
    // A picture that cannot be read is drawn as nothing, as one whose pixels cannot be read again is.
    const Bitmap& picture = Picture();
    if (picture.Pixels.empty()) return;
    opaque = std::ranges::all_of(picture.Pixels, [](Pixel pixel) { return pixel.a == 255; });
    FindClearCells();
}

void Texture::FindClearCells() const {
    // Below this, a picture is mostly an icon or a label, and cutting it up would cost more than it saves.
    constexpr int SmallestSide = 128;
    constexpr int FineSide = 4;
    constexpr int CoarseSide = 16;
    // A neighbour's ink reaches into a square when it is filtered, or halved twice for a picture drawn small.
    static_assert(CoarseSide >= 8, "the rim that filtering reaches must lie within the next square");
    if (opaque || bitmap.Width < SmallestSide || bitmap.Height < SmallestSide) return;

    const auto columnsOf = [this](int side) { return (bitmap.Width + side - 1) / side; };
    const auto rowsOf = [this](int side) { return (bitmap.Height + side - 1) / side; };
    // A run of squares to draw in each row, and runs of the same squares in the rows below it taken into one.
    const auto piecesOf = [&](int side, const std::vector<bool>& inked) {
        const int columns = columnsOf(side);
        const int rows = rowsOf(side);
        const auto drawn = [&](int column, int row) {
            for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y)
                for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x)
                    if (inked[CellIndex(y * columns + x)]) return true;
            return false;
        };
        std::vector<Rect> pieces;
        std::vector<std::size_t> open; // The pieces that reach down to the row before.
        bool anyClear = false;
        for (int row = 0; row < rows; ++row) {
            std::vector<std::size_t> reaching;
            for (int column = 0; column < columns;) {
                if (!drawn(column, row)) {
                    anyClear = true;
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns && drawn(column, row)) ++column;
                const Rect run{{static_cast<float>(first * side), static_cast<float>(row * side)},
                               {static_cast<float>(std::min(column * side, bitmap.Width)),
                                static_cast<float>(std::min((row + 1) * side, bitmap.Height))}};
                const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                    return pieces[index].Min.x == run.Min.x && pieces[index].Max.x == run.Max.x;
                });
                if (above != open.end()) {
                    pieces[*above].Max.y = run.Max.y;
                    reaching.push_back(*above);
                } else {
                    reaching.push_back(pieces.size());
                    pieces.push_back(run);
                }
            }
            open = std::move(reaching);
        }
        if (!anyClear) pieces.clear();
        return pieces;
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
    fine = piecesOf(FineSide, inkedFine);
    coarse = piecesOf(CoarseSide, inkedCoarse);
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
    // Assigning an empty list would keep the storage: only a vector moved in gives it back.
    bitmap.Pixels = std::vector<Pixel>();
}

} // namespace Quorin
