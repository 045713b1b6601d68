#include "engine/render/InkedOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// Of the directions that bound the polygon, half a turn's worth; each also bounds the opposite way.
constexpr int Directions = 8;
/// Below this share of the region saved, the quad's four corners are cheaper than the polygon's.
constexpr float WorthSaving = 0.1f;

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

/// The convex polygon inside the region beyond which no texel is within `reach` of ink; empty where none is.
std::vector<Vector2> OutlineWithin(const Bitmap& picture, const Rect& region, float reach,
                                   const std::array<Vector2, 2 * Directions>& along) {
    std::array<float, 2 * Directions> farthest;
    farthest.fill(-INFINITY);

    // Texels outside the region count too, since filtering near its edge reads them. Only the first and last inked
    // texel of each row can bound a convex polygon.
    const auto beyond = static_cast<int>(std::ceil(reach));
    const int top = std::max(0, static_cast<int>(std::floor(region.Min.y)) - beyond);
    const int bottom = std::min(picture.Height, static_cast<int>(std::ceil(region.Max.y)) + beyond);
    const int left = std::max(0, static_cast<int>(std::floor(region.Min.x)) - beyond);
    const int right = std::min(picture.Width, static_cast<int>(std::ceil(region.Max.x)) + beyond);
    const auto inked = [&](int x, int y) { return picture.At(x, y) != Pixel{}; };
    for (int y = top; y < bottom; ++y) {
        int first = left;
        while (first < right && !inked(first, y)) ++first;
        if (first == right) continue;
        int last = right - 1;
        while (!inked(last, y)) --last;
        const auto row = static_cast<float>(y);
        // The corners of both texels' squares, widened by what can reach past them.
        for (const Vector2 corner :
             {Vector2{first - reach, row - reach}, Vector2{first - reach, row + 1 + reach},
              Vector2{last + 1 + reach, row - reach}, Vector2{last + 1 + reach, row + 1 + reach}})
            for (std::size_t i = 0; i < along.size(); ++i)
                farthest[i] = std::max(farthest[i], corner.x * along[i].x + corner.y * along[i].y);
    }
    if (farthest[0] == -INFINITY) return {};

    std::vector<Vector2> polygon{region.Min, {region.Max.x, region.Min.y}, region.Max, {region.Min.x, region.Max.y}};
    for (std::size_t i = 0; i < along.size() && !polygon.empty(); ++i)
        polygon = CutBeyond(polygon, along[i], farthest[i]);
    return polygon;
}

} // namespace

std::shared_ptr<const InkedOutlines> InkedOutline(const Bitmap& picture, const Rect& region) {
    if (picture.Pixels.empty() || region.Empty()) return nullptr;
    std::array<Vector2, 2 * Directions> along{};
    for (int i = 0; i < 2 * Directions; ++i) {
        const double angle = std::numbers::pi * i / Directions;
        along[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
    InkedOutlines outlines;
    for (int reduction = 0; reduction < std::ssize(outlines); ++reduction)
        outlines[static_cast<std::size_t>(reduction)] =
            OutlineWithin(picture, region, Reach(picture, reduction), along);
    // The picture itself reaches least past its ink: where even it fills its region, the quad's four corners are
    // cheaper than the polygons.
    if (!outlines[0].empty() && Area(outlines[0]) > (1 - WorthSaving) * region.Width() * region.Height())
        return nullptr;
    return std::make_shared<const InkedOutlines>(std::move(outlines));
}

} // namespace Quorin
