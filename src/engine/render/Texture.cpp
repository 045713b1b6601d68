#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "framework/Log.h"

namespace Quorin {
namespace {

std::size_t CellIndex(int index) {
    return static_cast<std::size_t>(index);
}

/// Of the squares whose opacity a picture keeps.
constexpr int OpaqueSide = 8;
/// Of a region, as many rectangles of opaque squares are found, and each of at least as many squares.
constexpr int MostOpaqueRects = 1;
constexpr int SmallestOpaqueRect = 16;
/// Of the squares whose ink a picture keeps, for trimming what is drawn of it: as wide as a texel of its copy halved
/// twice, the most that is drawn, so that a copy's texels never straddle two squares.
constexpr int InkSide = 4;
constexpr int WordBits = 64;

bool IsClear(Pixel pixel) {
    std::uint32_t channels = 0;
    std::memcpy(&channels, &pixel, sizeof channels);
    return channels == 0;
}

} // namespace

Texture::Texture(Bitmap picture, std::filesystem::path source)
    : bitmap(std::move(picture)),
      source(std::move(source)),
      size{static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)} {
    if (!this->source.empty()) packed = PackedPixels(bitmap.Pixels);
    Examine();
}

Texture::Texture(std::filesystem::path source, Vector2 size) : source(std::move(source)), size(size) {}

void Texture::Examine() const {
    // A picture that cannot be read is drawn as nothing, as one whose pixels cannot be read again is.
    if (!examined) Picture();
    examined = true;
}

void Texture::ExamineRead() const {
    examined = true;
    opaque = std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.a == 255; });
    FindClearCells();
    if (!opaque) FindOpaqueSquares();
    FindInkedSquares();
    FindSoftness();
}

void Texture::FindInkedSquares() const {
    inkedSquares.clear();
    inkedWords = 0;
    if (opaque || bitmap.Pixels.empty()) return;
    const int columns = (bitmap.Width + InkSide - 1) / InkSide;
    inkedWords = (columns + WordBits - 1) / WordBits;
    const int rows = (bitmap.Height + InkSide - 1) / InkSide;
    inkedSquares.assign(CellIndex(inkedWords * rows), 0);
    for (int y = 0; y < bitmap.Height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        std::uint64_t* words = &inkedSquares[CellIndex(y / InkSide * inkedWords)];
        for (int column = 0; column < columns; ++column) {
            bool inked = false;
            for (int x = column * InkSide; x < std::min((column + 1) * InkSide, bitmap.Width); ++x)
                inked |= !IsClear(row[x]);
            if (inked) words[column / WordBits] |= std::uint64_t{1} << (column % WordBits);
        }
    }
}

Rect Texture::InkedWithin(const Rect& region, int reduction) const {
    Examine();
    // Beyond the picture's edge a sampler repeats what lies on it, or reads a neighbour on the sheet.
    if (inkedSquares.empty() || region.Intersection({{}, size}) != region) return region;
    for (const InkedRegion& lately : inkedLately)
        if (lately.Region == region && lately.Reduction == reduction) return lately.Inked;
    constexpr std::size_t MostRemembered = 16;
    const Rect inked = InkIn(region, reduction);
    if (inkedLately.size() < MostRemembered) {
        inkedLately.push_back({region, reduction, inked});
    } else {
        inkedLately[inkedNext] = {region, reduction, inked};
        inkedNext = (inkedNext + 1) % MostRemembered;
    }
    return inked;
}

Rect Texture::InkIn(const Rect& region, int reduction) const {
    // Filtering reads the copy drawn a texel around each point, and a texel of a copy halved `reduction` times is
    // made of that many of the picture's squared, all in one square: ink reaches that many texels beyond its squares.
    const auto reach = static_cast<float>(1 << reduction);
    // A side that does not halve evenly keeps its last texel, so the copy's texels are each drawn over a little less
    // of the picture than they were made from: its ink lies drawn up to this much nearer the top left corner.
    const auto lag = [reduction](float side) {
        const int whole = static_cast<int>(side);
        return static_cast<float>(HalvingOverrun(whole, whole, reduction));
    };
    const Vector2 behind{lag(size.x), lag(size.y)};
    const Rect around =
        Rect{region.Min - Vector2{reach, reach}, region.Max + Vector2{reach, reach} + behind}.Intersection({{}, size});
    if (around.Empty()) return {};
    const int left = static_cast<int>(around.Min.x) / InkSide;
    const int right = (static_cast<int>(std::ceil(around.Max.x)) + InkSide - 1) / InkSide;
    const int top = static_cast<int>(around.Min.y) / InkSide;
    const int bottom = (static_cast<int>(std::ceil(around.Max.y)) + InkSide - 1) / InkSide;
    int first = right;
    int last = -1;
    int highest = bottom;
    int lowest = -1;
    for (int row = top; row < bottom; ++row) {
        const std::uint64_t* words = &inkedSquares[CellIndex(row * inkedWords)];
        bool any = false;
        for (int word = left / WordBits; word <= (right - 1) / WordBits; ++word) {
            std::uint64_t bits = words[word];
            const int low = std::max(left - word * WordBits, 0);
            const int high = std::min(right - word * WordBits, WordBits);
            bits &= (high == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << high) - 1) &
                    ~((std::uint64_t{1} << low) - 1);
            if (bits == 0) continue;
            any = true;
            first = std::min(first, word * WordBits + std::countr_zero(bits));
            last = std::max(last, word * WordBits + WordBits - 1 - std::countl_zero(bits));
        }
        if (!any) continue;
        highest = std::min(highest, row);
        lowest = row;
    }
    if (last < 0) return {};
    const auto side = static_cast<float>(InkSide);
    const Rect ink{
        {static_cast<float>(first) * side - reach - behind.x, static_cast<float>(highest) * side - reach - behind.y},
        {static_cast<float>(last + 1) * side + reach, static_cast<float>(lowest + 1) * side + reach}};
    return ink.Intersection(region);
}

void Texture::FindSoftness() const {
    constexpr int SmallestSide = 128;
    soft = false;
    if (bitmap.Width < SmallestSide || bitmap.Height < SmallestSide) return;
    const auto near = [](Pixel a, Pixel b) {
        return std::abs(a.b - b.b) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.r - b.r) <= 1 &&
               std::abs(a.a - b.a) <= 1;
    };
    // Each pair of neighbours once: right, below, and the two below diagonally.
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const Pixel here = bitmap.At(x, y);
            if (x + 1 < bitmap.Width && !near(here, bitmap.At(x + 1, y))) return;
            if (y + 1 == bitmap.Height) continue;
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.Width - 1); ++column)
                if (!near(here, bitmap.At(column, y + 1))) return;
        }
    }
    soft = true;
}

void Texture::FindOpaqueSquares() const {
    const int columns = (bitmap.Width + OpaqueSide - 1) / OpaqueSide;
    const int rows = (bitmap.Height + OpaqueSide - 1) / OpaqueSide;
    std::vector<bool> squares(CellIndex(columns * rows), true);
    for (int y = 0; y < bitmap.Height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        for (int column = 0; column < columns; ++column) {
            // Square by square, so that the alphas of a row's run are tested together.
            bool whole = true;
            for (int x = column * OpaqueSide; x < std::min((column + 1) * OpaqueSide, bitmap.Width); ++x)
                whole &= row[x].a == 255;
            if (!whole) squares[CellIndex(y / OpaqueSide * columns + column)] = false;
        }
    }
    if (std::ranges::find(squares, true) != squares.end()) opaqueSquares = std::move(squares);
}

bool Texture::IsOpaqueWithin(const Rect& texels) const {
    Examine();
    const Rect within = texels.Intersection({{}, size});
    if (within.Empty() || within != texels) return false;
    if (opaque) return true;
    if (opaqueSquares.empty()) return false;
    const int columns = (static_cast<int>(size.x) + OpaqueSide - 1) / OpaqueSide;
    const int left = static_cast<int>(within.Min.x) / OpaqueSide;
    const int top = static_cast<int>(within.Min.y) / OpaqueSide;
    const int right = (static_cast<int>(std::ceil(within.Max.x)) - 1) / OpaqueSide;
    const int bottom = (static_cast<int>(std::ceil(within.Max.y)) - 1) / OpaqueSide;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (!opaqueSquares[CellIndex(row * columns + column)]) return false;
    return true;
}

const std::vector<Rect>& Texture::OpaqueRectsWithin(const Rect& region) const {
    for (const auto& [asked, found] : opaqueRects)
        if (asked == region) return found;
    Examine();
    std::vector<Rect> found;
    const Rect within = region.Intersection({{}, size});
    // Only squares wholly inside the region: its neighbours on a sheet are other pictures.
    const int left = static_cast<int>(std::ceil(within.Min.x / OpaqueSide));
    const int top = static_cast<int>(std::ceil(within.Min.y / OpaqueSide));
    const int right = static_cast<int>(std::floor(within.Max.x / OpaqueSide));
    const int bottom = static_cast<int>(std::floor(within.Max.y / OpaqueSide));
    if (!within.Empty() && (opaque || !opaqueSquares.empty()) && left < right && top < bottom) {
        const int columns = (static_cast<int>(size.x) + OpaqueSide - 1) / OpaqueSide;
        const int width = right - left;
        std::vector<bool> free(CellIndex(width * (bottom - top)));
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                free[CellIndex((row - top) * width + column - left)] =
                    opaque || opaqueSquares[CellIndex(row * columns + column)];
        std::vector<int> heights(CellIndex(width));
        for (int rect = 0; rect < MostOpaqueRects; ++rect) {
            // Row by row, how many free squares stand above each column, and the largest rectangle on that skyline.
            std::ranges::fill(heights, 0);
            int most = 0;
            int bestLeft = 0;
            int bestTop = 0;
            int bestRight = 0;
            int bestBottom = 0;
            for (int row = 0; row < bottom - top; ++row) {
                for (int column = 0; column < width; ++column) {
                    int& height = heights[CellIndex(column)];
                    height = free[CellIndex(row * width + column)] ? height + 1 : 0;
                }
                for (int first = 0; first < width; ++first) {
                    int lowest = heights[CellIndex(first)];
                    for (int last = first; last < width && lowest > 0; ++last) {
                        lowest = std::min(lowest, heights[CellIndex(last)]);
                        if (lowest * (last - first + 1) <= most) continue;
                        most = lowest * (last - first + 1);
                        bestLeft = first;
                        bestRight = last + 1;
                        bestTop = row + 1 - lowest;
                        bestBottom = row + 1;
                    }
                }
            }
            // A few squares cut the parts under them for little.
            if (most < SmallestOpaqueRect) break;
            for (int row = bestTop; row < bestBottom; ++row)
                for (int column = bestLeft; column < bestRight; ++column) free[CellIndex(row * width + column)] = false;
            const auto side = static_cast<float>(OpaqueSide);
            found.push_back(
                {{static_cast<float>(left + bestLeft) * side, static_cast<float>(top + bestTop) * side},
                 {static_cast<float>(left + bestRight) * side, static_cast<float>(top + bestBottom) * side}});
        }
    }
    opaqueRects.emplace_back(region, std::move(found));
    return opaqueRects.back().second;
}

void Texture::FindClearCells() const {
    // Below this, a picture is mostly an icon or a label, and cutting it up would cost more than it saves.
    constexpr int SmallestSide = 128;
    constexpr int FineSide = 2;
    constexpr int CoarseSide = 16;
    // A neighbour's ink reaches into a square when it is filtered, or halved twice for a picture drawn small.
    static_assert(CoarseSide >= 8, "the rim that filtering reaches must lie within the next square");
    if (opaque || bitmap.Width < SmallestSide || bitmap.Height < SmallestSide) return;

    const auto columnsOf = [this](int side) { return (bitmap.Width + side - 1) / side; };
    const auto rowsOf = [this](int side) { return (bitmap.Height + side - 1) / side; };
    // A run of squares to draw in each row, and runs of the same squares in the rows below it taken into one.
    const auto piecesOf = [&](int side, const std::vector<bool>& drawn) {
        const int columns = columnsOf(side);
        const int rows = rowsOf(side);
        const auto isDrawn = [&](int column, int row) { return drawn[CellIndex(row * columns + column)]; };
        std::vector<Rect> pieces;
        std::vector<std::size_t> open; // The pieces that reach down to the row before.
        bool anyClear = false;
        for (int row = 0; row < rows; ++row) {
            std::vector<std::size_t> reaching;
            for (int column = 0; column < columns;) {
                if (!isDrawn(column, row)) {
                    anyClear = true;
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns && isDrawn(column, row)) ++column;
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

    // Drawn whole or enlarged, a pixel blends the four texels around the point it samples, all within one texel of
    // it: a square needs drawing only where ink lies within a texel of it, so squares of 2 texels leave out all but a
    // rim of one or two around the ink. Light and mist drawn four times their size, or the thin lines of a grid, lose
    // most of what squares with their whole neighbours kept.
    const int width = bitmap.Width;
    const int height = bitmap.Height;
    const int fineColumns = columnsOf(FineSide);
    std::vector<bool> inkedCoarse(CellIndex(columnsOf(CoarseSide) * rowsOf(CoarseSide)));
    // Row by row, whether ink lies within a texel across of each column of squares: a texel of a square, or one to
    // either side of it.
    std::vector<std::uint8_t> inkAcross(CellIndex(fineColumns * height));
    std::vector<std::uint8_t> ink(CellIndex(width));
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        for (int x = 0; x < width; ++x) ink[CellIndex(x)] = IsClear(row[x]) ? 0 : 1;
        std::uint8_t* across = &inkAcross[CellIndex(y * fineColumns)];
        for (int column = 0; column < fineColumns; ++column) {
            std::uint8_t near = 0;
            for (int x = std::max(column * FineSide - 1, 0); x <= std::min((column + 1) * FineSide, width - 1); ++x)
                near |= ink[CellIndex(x)];
            across[column] = near;
        }
        for (int column = 0; column < columnsOf(CoarseSide); ++column) {
            const auto first = ink.begin() + column * CoarseSide;
            const auto last = ink.begin() + std::min((column + 1) * CoarseSide, width);
            if (std::find(first, last, 1) != last)
                inkedCoarse[CellIndex(y / CoarseSide * columnsOf(CoarseSide) + column)] = true;
        }
    }
    // And then within a texel up or down.
    std::vector<bool> drawnFine(CellIndex(fineColumns * rowsOf(FineSide)));
    for (int row = 0; row < rowsOf(FineSide); ++row) {
        for (int column = 0; column < fineColumns; ++column) {
            bool near = false;
            for (int y = std::max(row * FineSide - 1, 0); y <= std::min((row + 1) * FineSide, height - 1) && !near; ++y)
                near = inkAcross[CellIndex(y * fineColumns + column)] != 0;
            drawnFine[CellIndex(row * fineColumns + column)] = near;
        }
    }
    // Reduced, a texel of the copy drawn stands for up to four of the picture, and filtering reaches one of those:
    // squares of 16 are drawn with their neighbours.
    const int columns = columnsOf(CoarseSide);
    const int rows = rowsOf(CoarseSide);
    std::vector<bool> drawnCoarse(inkedCoarse.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y)
                for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x)
                    if (inkedCoarse[CellIndex(y * columns + x)]) drawnCoarse[CellIndex(row * columns + column)] = true;
    fine = piecesOf(FineSide, drawnFine);
    coarse = piecesOf(CoarseSide, drawnCoarse);
}

const Bitmap& Texture::Picture() const {
    if (bitmap.Pixels.empty() && !source.empty() && size.x * size.y != 0) Read();
    // Whatever first has the pixels in hand finds what drawing needs of them, so that nothing reads a picture for that
    // alone, in the middle of a battle.
    if (!examined && !bitmap.Pixels.empty()) ExamineRead();
    return bitmap;
}

void Texture::Read() const {
    if (!packed.Empty()) {
        bitmap.Width = static_cast<int>(size.x);
        bitmap.Height = static_cast<int>(size.y);
        bitmap.Pixels = packed.Unpacked();
        if (!bitmap.Pixels.empty()) return;
    }
    try {
        Bitmap read = Bitmap::Load(source);
        if (read.Width == static_cast<int>(size.x) && read.Height == static_cast<int>(size.y)) {
            bitmap = std::move(read);
            packed = PackedPixels(bitmap.Pixels);
        } else
            Log::Warning(source.string() + " has changed size since it was first read");
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
    }
}

void Texture::LetGoOfPixels() const {
    if (kept || source.empty()) return;
    // Assigning an empty list would keep the storage: only a vector moved in gives it back.
    bitmap.Pixels = std::vector<Pixel>();
}

} // namespace Quorin
