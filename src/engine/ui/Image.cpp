/*
 * Draws a sprite or a plain colour into a rectangle, and answers layout and pointer queries about
 * it. Draw rejects what cannot be seen, then hands a partly filled round image to DrawSector and
 * everything else to DrawSlices. SpriteArea settles where the whole sprite lies, and drawing and
 * hit testing both rely on it, so that they agree.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

/// Where the three slices along one axis begin and end. Rims that do not fit shrink alike.
std::array<float, 4> Cuts(float min, float max, float lowRim, float highRim) {
    // Rims of 20 and 40 in a length of 30 are halved, giving cuts at 0, 10, 10 and 30; the empty
    // middle is skipped when drawing. Without rims, only the middle slice has any extent.
    const float shrink = lowRim + highRim > max - min ? (max - min) / (lowRim + highRim) : 1;
    return {min, min + lowRim * shrink, max - highRim * shrink, max};
}

} // namespace

void Image::SetSprite(SpriteRef value) {
    const auto sizeOf = [](const SpriteRef& given) { return given ? given->Size() : Vector2{}; };
    // Compared before the old sprite is replaced; swapping sprites of equal size, as in an
    // animation, needs no new layout.
    if (IsOnNode() && sizeOf(value) != sizeOf(sprite)) GetNode().InvalidateLayout();
    sprite = std::move(value);
}

void Image::SetSprite(std::string_view key) {
    const auto& find = Scene::Instance().FindSprite;
    SetSprite(find && !key.empty() ? find(key) : nullptr);
}

std::optional<Vector2> Image::ContentSize(float) {
    if (!sprite || sprite->Region.Empty()) return std::nullopt;
    const Vector2 size = sprite->Size() * GetNode().UnitsPerPixel();
    const Sizing& sizing = GetNode().GetSizing();
    // Spread anchors make a given width a difference to the parent's, possibly negative, so no
    // proportion can be taken from it.
    if (sprite->Border != Insets{} || GetNode().Anchors().Size() != Vector2{}) return size;
    // A sprite of 100 by 50 with the width fixed at 200 gives 200 by 100. If both sides are fixed,
    // the width decides.
    return size * (sizing.Width ? *sizing.Width / size.x : sizing.Height ? *sizing.Height / size.y : 1);
}

Rect Image::SpriteArea(const Rect& rect) const {
    if (Fit == ImageFit::Stretch || !sprite || sprite->Region.Empty() || sprite->Border != Insets{}) return rect;
    // For a sprite of 100 by 50 in a square of 200 the factors are 2 and 4: Contain gives 200 by
    // 100, Cover 400 by 200, whose overhang Draw cuts off.
    const Vector2 size = sprite->Size();
    const float byWidth = rect.Width() / size.x;
    const float byHeight = rect.Height() / size.y;
    return Rect::Around(rect.Center(),
                        size * (Fit == ImageFit::Contain ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight)));
}

Rect Image::FilledPart(const Rect& rect) const {
    if (FillAmount >= 1) return rect;
    switch (FillMethod) {
        case FillMethod::FromLeft: return {rect.Min, rect.PointAt({FillAmount, 1})};
        case FillMethod::FromRight: return {rect.PointAt({1 - FillAmount, 0}), rect.Max};
        case FillMethod::FromBottom: return {rect.Min, rect.PointAt({1, FillAmount})};
        // In effect FromTop alone, since Draw sends the round methods here only when full, and
        // those have returned above.
        default: return {rect.PointAt({0, 1 - FillAmount}), rect.Max};
    }
}

void Image::Draw(Painter& painter, const Rect& rect) {
    if ((!sprite && !Solid) || Color.a <= 0 || !(FillAmount > 0) || rect.Empty()) return;
    // Must precede the clip test below, which would otherwise judge the unshifted place. A pivot
    // at the bottom centre lifts the sprite by half its height.
    if (sprite && painter.UnitsPerPixel != 1)
        painter.Transform.Origin +=
            painter.Transform.Direction((Anchor::Center - sprite->Pivot) * SpriteArea(rect).Size());
    if (painter.Transform.Bounds(rect).Intersection(painter.Clip.Inside).Empty()) return;

    static const Sprite plain;
    const Sprite& source = sprite ? *sprite : plain;
    const Rect area = SpriteArea(rect);
    if (FillAmount < 1 && (FillMethod == FillMethod::Clockwise || FillMethod == FillMethod::Anticlockwise))
        DrawSector(painter, source, area);
    else
        DrawSlices(painter, source, area, FilledPart(area.Intersection(rect)));
}

void Image::DrawSlices(Painter& painter, const Sprite& source, const Rect& area, const Rect& shown) const {
    const Insets rim = source.Border * painter.UnitsPerPixel;
    const auto x = Cuts(area.Min.x, area.Max.x, rim.Left, rim.Right);
    const auto y = Cuts(area.Min.y, area.Max.y, rim.Bottom, rim.Top);
    const Insets texels = source.Border * source.Density;
    const Rect& region = source.Region;
    const std::array u{region.Min.x, region.Min.x + texels.Left, region.Max.x - texels.Right, region.Max.x};
    // Texture rows run downwards while the rectangle's y runs upwards, so v starts at the region's
    // far edge.
    const std::array v{region.Max.y, region.Max.y - texels.Bottom, region.Min.y + texels.Top, region.Min.y};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            const Rect part = slice.Intersection(shown);
            if (part.Empty()) continue;
            const Rect upsideDown{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
            // A slice cut by the fill or by Cover loses the same fraction of its texels, so the
            // picture is cropped and not squeezed.
            const Vector2 bottomLeft = upsideDown.PointAt(slice.FractionOf(part.Min));
            const Vector2 topRight = upsideDown.PointAt(slice.FractionOf(part.Max));
            painter.Quad(source.Texture.get(), {{bottomLeft.x, topRight.y}, {topRight.x, bottomLeft.y}}, part, Color);
        }
    }
}

/// A fan from the centre, through each corner that the sweep has passed, to where the sweep meets the edge.
void Image::DrawSector(Painter& painter, const Sprite& source, const Rect& area) const {
    std::vector<Painter::Vertex> fan;
    const auto add = [&](Vector2 fraction) {
        fan.push_back({area.PointAt(fraction), source.TexelAt(fraction), Color});
    };
    const auto addEdgeAt = [&](float turns) {
        const float angle =
            turns * 2 * std::numbers::pi_v<float> * (FillMethod == FillMethod::Clockwise ? 1.0f : -1.0f);
        const Vector2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by twice the larger component puts the point on the edge of the unit square: an
        // eighth of a turn clockwise gives {0.5, 0.5} from the centre, the top right corner.
        add(Anchor::Center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    add(Anchor::Center);
    addEdgeAt(0);
    // Corners lie at 0.125, 0.375 and so on. Half a turn passes two of them, which makes five
    // points and three triangles; leaving them out would cut the corners off.
    for (float corner = 0.125f; corner < FillAmount; corner += 0.25f) addEdgeAt(corner);
    addEdgeAt(FillAmount);

    std::vector<int> indices;
    for (int i = 2; i < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i - 1, i});
    painter.Triangles(source.Texture.get(), fan, indices);
}

bool Image::IsHit(Vector2 point, const Rect& rect) const {
    if (!rect.Contains(point)) return false;
    if (AlphaHitThreshold <= 0) return true;
    const Rect area = SpriteArea(rect);
    // With a threshold set, the bars that Contain leaves free and an image without a sprite let
    // the pointer pass.
    return sprite && area.Contains(point) && sprite->AlphaAt(area.FractionOf(point)) >= AlphaHitThreshold;
}

} // namespace Quorin
