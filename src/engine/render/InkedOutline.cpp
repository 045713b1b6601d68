#include "engine/render/InkedOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

namespace Quorin {
namespace {

/// How far past a texel a copy halved `reduction` times can still show it when filtered, in texels of the picture,
/// with one to spare. Bilinear filtering reads the texels within one of the point it samples, of the copy drawn: the
/// picture itself reaches half a texel past a texel's square, a copy halved once two, halved twice five; a copy of an
/// odd side reaches further by what halving rounded.
float Reach(const Bitmap& picture, int reduction) {
    return 1.5f * static_cast<float>(1 << reduction) +
           static_cast<float>(HalvingOverrun(picture.Width, picture.Height, reduction));
}

/// Of the directions that bound each piece, half a turn's worth; each also bounds the opposite way.
constexpr int Directions = 8;
using Directions2 = std::array<Vector2, 2 * Directions>;
/// Below this share of the region saved, the quad's four corners are cheaper than the pieces'.
constexpr float WorthSaving = 0.1f;
/// A curved limb is followed by up to this many pieces, in bands across its longer side, none shorter than the least.
constexpr int MostBands = 4;
constexpr float LeastBand = 32;
/// Of the region, what a further piece must save to be worth its vertices and its cuts.
constexpr float WorthAPiece = 0.03f;

float Area(const std::vector<Vector2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

/// Keeps the part of a convex polygon where `along` reaches at most `limit`.
std::vector<Vector2> CutBeyond(const std::vector<Vector2>& polygon, Vector2 along, float limit) {
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        const Vector2 to = polygon[(i + 1) % polygon.size()];
        const float a = from.x * along.x + from.y * along.y - limit;
        const float b = to.x * along.x + to.y * along.y - limit;
        if (a <= 0) kept.push_back(from);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(Lerp(from, to, a / (a - b)));
    }
    return kept;
}

/// The convex hull, anticlockwise, without points on its sides.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vector2 point : points) {
            while (hull.size() >= start + 2 &&
                   Cross(hull[hull.size() - 1] - hull[hull.size() - 2], point - hull[hull.size() - 2]) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// A region's lines of texels (its rows, or its columns with x and y swapped), with the window around it that
/// filtering reads, and the first and last inked texel of each line, where it has one.
struct Lines {
    Rect Region;
    int First = 0;
    std::vector<std::pair<int, int>> Inked;
};

Lines LinesOf(const Bitmap& picture, const Rect& region, float reach, bool columns) {
    const auto swapped = [&](Vector2 point) { return columns ? Vector2{point.y, point.x} : point; };
    const int width = columns ? picture.Height : picture.Width;
    const int height = columns ? picture.Width : picture.Height;
    const auto inked = [&](int along, int line) {
        return (columns ? picture.At(line, along) : picture.At(along, line)) != Pixel{};
    };
    Lines lines{{swapped(region.Min), swapped(region.Max)}};
    // Texels outside the region count too, since filtering near its edge reads them.
    const auto beyond = static_cast<int>(std::ceil(reach));
    lines.First = std::max(0, static_cast<int>(std::floor(lines.Region.Min.y)) - beyond);
    const int last = std::min(height, static_cast<int>(std::ceil(lines.Region.Max.y)) + beyond);
    const int left = std::max(0, static_cast<int>(std::floor(lines.Region.Min.x)) - beyond);
    const int right = std::min(width, static_cast<int>(std::ceil(lines.Region.Max.x)) + beyond);
    for (int line = lines.First; line < last; ++line) {
        int first = left;
        while (first < right && !inked(first, line)) ++first;
        int final = right - 1;
        while (final > first && !inked(final, line)) --final;
        lines.Inked.emplace_back(first, first == right ? -1 : final);
    }
    return lines;
}

/// The convex polygon inside the region, within the band from `low` to `high` across its lines, beyond which no texel
/// is within `reach` of ink; empty where none is. Only the first and last inked texel of each line can bound it.
std::vector<Vector2> PieceWithin(const Lines& lines, float reach, float low, float high, const Directions2& along) {
    std::array<float, 2 * Directions> farthest;
    farthest.fill(-INFINITY);
    // Only the lines within reach of the band.
    const auto firstLine = static_cast<std::size_t>(std::max(0.0f, std::floor(low - reach) - 1 - lines.First));
    const auto lastLine = std::min(lines.Inked.size(),
                                   static_cast<std::size_t>(std::max(0.0f, std::ceil(high + reach) + 1 - lines.First)));
    for (std::size_t index = firstLine; index < lastLine; ++index) {
        const auto [first, last] = lines.Inked[index];
        const auto line = static_cast<float>(lines.First + static_cast<int>(index));
        const float top = std::max(line - reach, low);
        const float bottom = std::min(line + 1 + reach, high);
        if (last < first || top >= bottom) continue;
        // The corners of both texels' squares, widened by what can reach past them, within the band.
        for (const Vector2 corner : {Vector2{first - reach, top}, Vector2{first - reach, bottom},
                                     Vector2{last + 1 + reach, top}, Vector2{last + 1 + reach, bottom}})
            for (std::size_t i = 0; i < along.size(); ++i)
                farthest[i] = std::max(farthest[i], corner.x * along[i].x + corner.y * along[i].y);
    }
    if (farthest[0] == -INFINITY) return {};
    const Rect& region = lines.Region;
    std::vector<Vector2> polygon{{region.Min.x, low}, {region.Max.x, low}, {region.Max.x, high}, {region.Min.x, high}};
    for (std::size_t i = 0; i < along.size() && !polygon.empty(); ++i)
        polygon = CutBeyond(polygon, along[i], farthest[i]);
    return polygon;
}

/// The region in `bands` pieces across its lines. Where two neighbours both reach the line between them, both take
/// the whole of what either has on it as one side, with the same two ends: a point of one on the side of the other
/// would leave pixels drawn twice or not at all along it.
std::vector<std::vector<Vector2>> PiecesWithin(const Lines& lines, float reach, int bands, const Directions2& along) {
    const Rect& region = lines.Region;
    std::vector<float> edges;
    for (int band = 0; band <= bands; ++band)
        edges.push_back(band == bands ? region.Max.y : Lerp(region.Min.y, region.Max.y, 1.0f * band / bands));
    std::vector<std::vector<Vector2>> pieces;
    for (int band = 0; band < bands; ++band) {
        const auto index = static_cast<std::size_t>(band);
        pieces.push_back(PieceWithin(lines, reach, edges[index], edges[index + 1], along));
    }
    for (std::size_t band = 1; band < pieces.size(); ++band) {
        const float seam = edges[band];
        const auto onSeam = [&](Vector2 point) { return point.y == seam; };
        if (std::ranges::none_of(pieces[band - 1], onSeam) || std::ranges::none_of(pieces[band], onSeam)) continue;
        std::vector<Vector2> ends;
        for (const std::vector<Vector2>* piece : {&pieces[band - 1], &pieces[band]})
            std::ranges::copy_if(*piece, std::back_inserter(ends), onSeam);
        const auto [low, high] = std::ranges::minmax(ends, {}, &Vector2::x);
        for (std::vector<Vector2>* piece : {&pieces[band - 1], &pieces[band]}) {
            piece->insert(piece->end(), {{low.x, seam}, {high.x, seam}});
            *piece = Hull(std::move(*piece));
        }
    }
    std::erase_if(pieces, [](const std::vector<Vector2>& piece) { return piece.size() < 3; });
    return pieces;
}

float AreaOf(const std::vector<std::vector<Vector2>>& pieces) {
    float area = 0;
    for (const std::vector<Vector2>& piece : pieces) area += Area(piece);
    return area;
}

/// As few pieces as follow the ink closely, across the region's longer side.
std::vector<std::vector<Vector2>> OutlineWithin(const Bitmap& picture, const Rect& region, float reach,
                                                const Directions2& along) {
    const bool columns = region.Width() > region.Height();
    const Lines lines = LinesOf(picture, region, reach, columns);
    const float length = lines.Region.Height();
    const float piece = WorthAPiece * region.Width() * region.Height();
    std::vector<std::vector<Vector2>> best = PiecesWithin(lines, reach, 1, along);
    float bestCost = AreaOf(best);
    for (int bands = 2; bands <= MostBands && length / static_cast<float>(bands) >= LeastBand; ++bands) {
        std::vector<std::vector<Vector2>> pieces = PiecesWithin(lines, reach, bands, along);
        const float cost = AreaOf(pieces) + piece * static_cast<float>(bands - 1);
        if (cost >= bestCost) continue;
        best = std::move(pieces);
        bestCost = cost;
    }
    if (columns)
        for (std::vector<Vector2>& points : best)
            for (Vector2& point : points) point = {point.y, point.x};
    return best;
}

} // namespace

std::shared_ptr<const InkedOutlines> InkedOutline(const Bitmap& picture, const Rect& region) {
    if (picture.Pixels.empty() || region.Empty()) return nullptr;
    Directions2 along{};
    for (int i = 0; i < 2 * Directions; ++i) {
        const double angle = std::numbers::pi * i / Directions;
        along[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
    InkedOutlines outlines;
    for (int reduction = 0; reduction < std::ssize(outlines); ++reduction)
        outlines[static_cast<std::size_t>(reduction)] =
            OutlineWithin(picture, region, Reach(picture, reduction), along);
    // The picture itself reaches least past its ink: where even it fills its region, the quad's four corners are
    // cheaper than the pieces.
    if (!outlines[0].empty() && AreaOf(outlines[0]) > (1 - WorthSaving) * region.Width() * region.Height())
        return nullptr;
    return std::make_shared<const InkedOutlines>(std::move(outlines));
}

} // namespace Quorin
