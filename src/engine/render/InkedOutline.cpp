#include "engine/render/InkedOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Quorin {
namespace {

/// How far past a texel drawing can still see it, in texels: bilinear filtering of a copy reduced twice reaches five.
constexpr float Reach = 6;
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

} // namespace

std::shared_ptr<const std::vector<Vector2>> InkedOutline(const Bitmap& picture, const Rect& region) {
    if (picture.Pixels.empty() || region.Empty()) return nullptr;
    std::array<Vector2, 2 * Directions> along{};
    for (int i = 0; i < 2 * Directions; ++i) {
        const double angle = std::numbers::pi * i / Directions;
        along[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
    std::array<float, 2 * Directions> farthest;
    farthest.fill(-INFINITY);

    // Texels outside the region count too, since filtering near its edge reads them. Only the first and last inked
    // texel of each row can bound a convex polygon.
    const auto reach = static_cast<int>(Reach);
    const int top = std::max(0, static_cast<int>(std::floor(region.Min.y)) - reach);
    const int bottom = std::min(picture.Height, static_cast<int>(std::ceil(region.Max.y)) + reach);
    const int left = std::max(0, static_cast<int>(std::floor(region.Min.x)) - reach);
    const int right = std::min(picture.Width, static_cast<int>(std::ceil(region.Max.x)) + reach);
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
             {Vector2{first - Reach, row - Reach}, Vector2{first - Reach, row + 1 + Reach},
              Vector2{last + 1 + Reach, row - Reach}, Vector2{last + 1 + Reach, row + 1 + Reach}})
            for (std::size_t i = 0; i < along.size(); ++i)
                farthest[i] = std::max(farthest[i], corner.x * along[i].x + corner.y * along[i].y);
    }
    if (farthest[0] == -INFINITY) return std::make_shared<const std::vector<Vector2>>();

    std::vector<Vector2> polygon{region.Min, {region.Max.x, region.Min.y}, region.Max, {region.Min.x, region.Max.y}};
    for (std::size_t i = 0; i < along.size() && !polygon.empty(); ++i)
        polygon = CutBeyond(polygon, along[i], farthest[i]);
    if (Area(polygon) > (1 - WorthSaving) * region.Width() * region.Height()) return nullptr;
    return std::make_shared<const std::vector<Vector2>>(std::move(polygon));
}

} // namespace Quorin
