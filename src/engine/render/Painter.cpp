#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace Quorin {
namespace {

/// Below this many texels, skipping the blend gains less than a separate batch costs.
constexpr float LargeTexture = 512 * 512;
/// Below this many pixels, leaving out what lies under an opaque rectangle gains less than the calls it costs.
constexpr float LargeCover = 128 * 128;

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

void Painter::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.size() < 3 || Tint.a <= 0) return;
    Shape(texture, texture ? ReductionFor(vertices, indices) : 0, vertices, indices);
}

void Painter::Shape(const Texture* texture, int reduction, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
    DrawList::State state{.Clip = Clip};
    if (texture) {
        state.Texture = texture->shared_from_this();
        state.Look = Grey ? DrawList::Look::Grey : DrawList::Look::Plain;
        state.Reduction = reduction;
        state.Opaque = texture->IsOpaque() && texture->Size().x * texture->Size().y >= LargeTexture && !Additive &&
                       Tint.a >= 1 && std::ranges::all_of(vertices, [](const Vertex& v) { return v.Color.a >= 1; });
    }
    Append(state, Tint, vertices, indices);

    if (Flash.a <= 0) return;
    state.Look = DrawList::Look::Silhouette;
    state.Opaque = false;
    Append(std::move(state), Flash.WithAlpha(Flash.a * Tint.a), vertices, indices);
}

void Painter::Quad(const Texture* texture, const Rect& region, const Rect& area, Color color) {
    const Vertex corners[] = {{area.Min, {region.Min.x, region.Max.y}, color},
                              {{area.Max.x, area.Min.y}, region.Max, color},
                              {area.Max, {region.Max.x, region.Min.y}, color},
                              {{area.Min.x, area.Max.y}, region.Min, color}};
    static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    // Only a whole picture, upright, is cut: the parts of a figure are tight already, and turned pieces would leave
    // cracks between them.
    const bool upright = Transform.XAxis.y == 0 && Transform.YAxis.x == 0;
    if (texture && upright && region == Rect{{}, texture->Size()}) {
        const std::vector<Rect>& pieces = texture->InkedPieces(ReductionFor(corners, indices) > 0);
        if (!pieces.empty()) return QuadOfPieces(*texture, pieces, area, color);
    }
    Triangles(texture, corners, indices);
    if (upright) NoteCover(texture, region, area, color, texture ? ReductionFor(corners, indices) : 0);
}

void Painter::NoteCover(const Texture* texture, const Rect& region, const Rect& area, Color color, int reduction) {
    if (Additive || Flash.a > 0 || Tint.a < 1 || color.a < 1 || (Clip.Hole && !Clip.Hole->Empty())) return;
    const Rect bounds = Transform.Bounds(area).Intersection(Clip.Inside);
    // Whole pixels whose centres lie inside: those the quad paints.
    const Rect pixels{{std::ceil(bounds.Min.x), std::ceil(bounds.Min.y)},
                      {std::floor(bounds.Max.x), std::floor(bounds.Max.y)}};
    if (pixels.Empty() || pixels.Width() * pixels.Height() < LargeCover) return;
    if (texture) {
        // Filtering reaches a texel beyond the region, of the copy drawn: one of a reduced copy spans several.
        const float rim = 1.0f + static_cast<float>(1 << reduction);
        const Rect texels{{std::min(region.Min.x, region.Max.x) - rim, std::min(region.Min.y, region.Max.y) - rim},
                          {std::max(region.Min.x, region.Max.x) + rim, std::max(region.Min.y, region.Max.y) + rim}};
        if (!texture->IsOpaqueWithin(texels.Intersection({{}, texture->Size()}))) return;
    }
    list->Covers.push_back({static_cast<int>(list->Batches.size()) - 1, pixels});
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color) {
    if (!sprite.Outline || !sprite.Texture) return Quad(sprite.Texture.get(), sprite.Region, area, color);
    if (sprite.Outline->size() < 3 || Tint.a <= 0) return;
    // The region's own corners choose the reduction, so that the polygon is drawn from the same copy as the quad.
    const Rect& region = sprite.Region;
    const Vertex corners[] = {{area.Min, {region.Min.x, region.Max.y}, color},
                              {{area.Max.x, area.Min.y}, region.Max, color},
                              {area.Max, {region.Max.x, region.Min.y}, color}};
    static constexpr int corner[] = {0, 1, 2};
    const int reduction = ReductionFor(corners, corner);

    // Kept from call to call: a figure draws dozens of parts a frame.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    for (const Vector2 texel : *sprite.Outline) {
        const Vector2 fraction = region.FractionOf(texel);
        vertices.push_back({area.PointAt({fraction.x, 1 - fraction.y}), texel, color});
    }
    for (int i = 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {0, i - 1, i});
    Shape(sprite.Texture.get(), reduction, vertices, indices);
}

void Painter::QuadOfPieces(const Texture& texture, std::span<const Rect> pieces, const Rect& area, Color color) {
    // Texels from the top left corner; the area has y running up. Upright, the sides of neighbouring pieces lie on the
    // same lines of pixels.
    const Rect whole{{}, texture.Size()};
    const auto at = [&](Vector2 texel) {
        const Vector2 fraction = whole.FractionOf(texel);
        return area.PointAt({fraction.x, 1 - fraction.y});
    };
    for (const Rect& texels : pieces) {
        const Vector2 low = at({texels.Min.x, texels.Max.y});
        const Vector2 high = at({texels.Max.x, texels.Min.y});
        // A picture drawn large reaches far out of sight, and each piece costs its vertices.
        if (Transform.Bounds({low, high}).Intersection(Clip.Inside).Empty()) continue;
        const Vertex corners[] = {{low, {texels.Min.x, texels.Max.y}, color},
                                  {{high.x, low.y}, texels.Max, color},
                                  {high, {texels.Max.x, texels.Min.y}, color},
                                  {{low.x, high.y}, texels.Min, color}};
        static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
        Triangles(&texture, corners, indices);
    }
}

void Painter::Append(DrawList::State state, Color tint, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
    const Vector2 size = state.Texture ? state.Texture->Size() : Vector2{1, 1};
    const bool flash = state.Look == DrawList::Look::Silhouette;
    if (std::ssize(list->Batches) <= list->StillBatches || list->Batches.back().State != state) {
        list->Batches.push_back({.State = std::move(state),
                                 .FirstVertex = static_cast<int>(list->Vertices.size()),
                                 .FirstIndex = static_cast<int>(list->Indices.size())});
    }
    DrawList::Batch& batch = list->Batches.back();

    for (const Vertex& vertex : vertices) {
        Color color = tint * (flash ? Color::White.WithAlpha(vertex.Color.a) : vertex.Color);
        if (Grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        list->Vertices.push_back({Transform(vertex.Position),
                                  {vertex.Texel.x / size.x, vertex.Texel.y / size.y},
                                  {Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a),
                                   Byte(Additive ? 0 : color.a)}});
    }
    for (const int index : indices) list->Indices.push_back(batch.VertexCount + index);
    batch.VertexCount += static_cast<int>(vertices.size());
    batch.IndexCount += static_cast<int>(indices.size());
}

/// Bilinear filtering skips texels once a picture is drawn at under half its size. The first triangle decides.
int Painter::ReductionFor(std::span<const Vertex> vertices, std::span<const int> indices) const {
    const Vertex& corner = vertices[static_cast<std::size_t>(indices[0])];
    const auto texelsPerPixel = [&](int index) {
        const Vertex& other = vertices[static_cast<std::size_t>(index)];
        const float pixels = Transform.Direction(other.Position - corner.Position).Length();
        return pixels > 0 ? (other.Texel - corner.Texel).Length() / pixels : 0;
    };
    const float density = std::min(texelsPerPixel(indices[1]), texelsPerPixel(indices[2]));
    return density > 4.4f ? 2 : density > 2.2f ? 1 : 0;
}

} // namespace Quorin
