#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Quorin {
namespace {

/// Below this many texels, skipping the blend gains less than a separate batch costs.
constexpr float LargeTexture = 512 * 512;
/// Below this many pixels, leaving out what lies under an opaque rectangle gains less than the calls it costs.
constexpr float LargeCover = 64 * 64;

/// Below this many pixels, an opaque core cuts the parts under it into more triangles than it saves pixels.
constexpr float LargeCore = 32 * 32;

using Vertex = Painter::Vertex;

float AreaOf(std::span<const Vertex> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += Cross(polygon[i].Position, polygon[(i + 1) % polygon.size()].Position);
    return twice / 2;
}

/// A point made on a side of a piece, from `From` to `To`.
struct Crossing {
    Vector2 From;
    Vector2 To;
    Vertex At;
};

/// Splits a convex polygon by the line through `from` along `along`: what lies to its left, and the rest. A point
/// where it crosses the line is made once and goes to both, so that the two sides meet without a crack; `made` says
/// where, for the pieces beside it.
void Split(std::span<const Vertex> polygon, Vector2 from, Vector2 along, std::vector<Vertex>& left,
           std::vector<Vertex>& right, std::vector<Crossing>& made) {
    left.clear();
    right.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sideA = Cross(along, a.Position - from);
        const float sideB = Cross(along, b.Position - from);
        if (sideA >= 0) left.push_back(a);
        if (sideA <= 0) right.push_back(a);
        if ((sideA > 0 && sideB < 0) || (sideA < 0 && sideB > 0)) {
            const float t = sideA / (sideA - sideB);
            const Vertex crossing{a.Position + (b.Position - a.Position) * t, a.Texel + (b.Texel - a.Texel) * t,
                                  a.Color};
            left.push_back(crossing);
            right.push_back(crossing);
            made.push_back({a.Position, b.Position, crossing});
        }
    }
}

/// Far below a pixel: what is thinner holds no pixel's centre, or only by rounding.
bool Flat(std::span<const Vertex> polygon) {
    return polygon.size() < 3 || std::abs(AreaOf(polygon)) < 1e-4f;
}

Rect BoundsOf(std::span<const Vertex> polygon) {
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vertex& vertex : polygon) {
        bounds.Min = {std::min(bounds.Min.x, vertex.Position.x), std::min(bounds.Min.y, vertex.Position.y)};
        bounds.Max = {std::max(bounds.Max.x, vertex.Position.x), std::max(bounds.Max.y, vertex.Position.y)};
    }
    return bounds;
}

/// With its edges, unlike `Rect::Contains`.
bool Holds(const Rect& bounds, Vector2 point) {
    return point.x >= bounds.Min.x && point.x <= bounds.Max.x && point.y >= bounds.Min.y && point.y <= bounds.Max.y;
}

/// As many pieces as an outline is cut into at most: past that, a quadrilateral leaves the pieces as they were.
constexpr std::size_t MostPieces = 8;

/// Takes out of convex pieces that meet along whole sides, as an outline gives them (up to four), what lies under each
/// quadrilateral (in the screen's pixels, and `toLocal` takes them to the pieces' coordinates), leaving convex pieces
/// that meet along whole sides. False where none of them reaches the pieces.
bool CutAway(std::vector<std::vector<Vertex>>& pieces, std::span<const Painter::Quadrilateral> hidden,
             const Affine& toLocal) {
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const std::vector<Vertex>& piece : pieces) bounds = bounds.Union(BoundsOf(piece));
    thread_local std::vector<std::vector<Vertex>> next;
    thread_local std::vector<Rect> boxes;
    thread_local std::vector<Vertex> rest;
    thread_local std::vector<Vertex> left;
    thread_local std::vector<Vertex> right;
    thread_local std::vector<Crossing> made;
    bool cut = false;
    for (const Painter::Quadrilateral& screen : hidden) {
        std::array<Vector2, 4> corners{};
        Rect around{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = toLocal(screen[i]);
            around = around.Union({corners[i], corners[i]});
        }
        if (around.Intersection(bounds).Empty()) continue;
        // Counterclockwise, so that its inside lies to the left of each side.
        if (Cross(corners[1] - corners[0], corners[2] - corners[1]) < 0) std::ranges::reverse(corners);
        next = pieces;
        boxes.clear();
        for (const std::vector<Vertex>& piece : next) boxes.push_back(BoundsOf(piece));
        bool changed = false;
        for (std::size_t index = 0, count = next.size(); index < count; ++index) {
            // The pieces that earlier quadrilaterals left often lie clear of this one.
            const Rect& box = boxes[index];
            if (box.Max.x <= around.Min.x || around.Max.x <= box.Min.x || box.Max.y <= around.Min.y ||
                around.Max.y <= box.Min.y)
                continue;
            rest = next[index];
            made.clear();
            const std::size_t before = next.size();
            bool inside = true;
            for (std::size_t side = 0; side < corners.size() && inside; ++side) {
                const Vector2 from = corners[side];
                Split(rest, from, corners[(side + 1) % corners.size()] - from, left, right, made);
                if (!Flat(right)) {
                    next.push_back(right);
                    boxes.push_back(BoundsOf(right));
                }
                inside = !Flat(left);
                std::swap(rest, left);
            }
            if (!inside) {
                // Wholly outside one side: it keeps its shape.
                next.resize(before);
                boxes.resize(before);
                continue;
            }
            changed = true;
            next[index].clear();
            // Each point made on a side goes on that side of the piece beside it too, in the order made, so that a
            // point made later on a part of a side finds it. Only a piece whose bounds hold the side can have it.
            for (const Crossing& crossing : made) {
                for (std::size_t piece = 0; piece < next.size(); ++piece) {
                    if (!Holds(boxes[piece], crossing.From) || !Holds(boxes[piece], crossing.To)) continue;
                    std::vector<Vertex>& other = next[piece];
                    for (std::size_t i = 0; i < other.size(); ++i) {
                        const std::size_t following = (i + 1) % other.size();
                        if (other[i].Position != crossing.To || other[following].Position != crossing.From) continue;
                        other.insert(other.begin() + static_cast<std::ptrdiff_t>(following), crossing.At);
                        break;
                    }
                }
            }
        }
        std::erase_if(next, [](const std::vector<Vertex>& piece) { return piece.empty(); });
        // Past that, the pieces cost more than they leave out.
        if (!changed || next.size() > MostPieces) continue;
        std::swap(pieces, next);
        cut = true;
    }
    return cut;
}

/// Each piece as a fan of triangles.
void Fans(const std::vector<std::vector<Vertex>>& pieces, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    for (const std::vector<Vertex>& piece : pieces) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), piece.begin(), piece.end());
        for (int i = 2; i < std::ssize(piece); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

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
    shaped = static_cast<int>(list->Batches.size()) - 1;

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
    const int reduction = texture ? ReductionFor(corners, indices) : 0;
    // A panel's rim, a label's box or an icon's margin: what lies beyond the reach of its ink is clear and changes no
    // pixel, so the quad shrinks to that reach.
    if (texture && upright && !region.Empty()) {
        const Rect inked = texture->InkedWithin(region, reduction);
        if (inked.Empty()) return;
        if (inked != region) {
            // Texels run down from the region's top, the area up from its bottom; a side left where it was keeps its
            // place exactly, so that it meets its neighbour as before.
            const auto along = [](float from, float to, float fraction) {
                return fraction == 1 ? to : from + (to - from) * fraction;
            };
            const Vector2 low = region.FractionOf({inked.Min.x, inked.Max.y});
            const Vector2 high = region.FractionOf({inked.Max.x, inked.Min.y});
            const Rect trimmed{{along(area.Min.x, area.Max.x, low.x), along(area.Min.y, area.Max.y, 1 - low.y)},
                               {along(area.Min.x, area.Max.x, high.x), along(area.Min.y, area.Max.y, 1 - high.y)}};
            const Vertex inner[] = {{trimmed.Min, {inked.Min.x, inked.Max.y}, color},
                                    {{trimmed.Max.x, trimmed.Min.y}, inked.Max, color},
                                    {trimmed.Max, {inked.Max.x, inked.Min.y}, color},
                                    {{trimmed.Min.x, trimmed.Max.y}, inked.Min, color}};
            // From the copy that the whole quad would be drawn from, which the smaller one's corners, rounded
            // otherwise, may not choose.
            if (Tint.a > 0) Shape(texture, reduction, inner, indices);
            return NoteCover(texture, inked, trimmed, color, reduction);
        }
    }
    Triangles(texture, corners, indices);
    if (upright) NoteCover(texture, region, area, color, reduction);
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

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color, std::span<const Quadrilateral> hidden) {
    shaped = -1;
    if (!sprite.Outline || !sprite.Texture) return Quad(sprite.Texture.get(), sprite.Region, area, color);
    if (Tint.a <= 0) return;
    // The region's own corners choose the reduction, so that the pieces are drawn from the same copy as the quad, and
    // the copy how far its ink reaches.
    const Rect& region = sprite.Region;
    const Vertex corners[] = {{area.Min, {region.Min.x, region.Max.y}, color},
                              {{area.Max.x, area.Min.y}, region.Max, color},
                              {area.Max, {region.Max.x, region.Min.y}, color}};
    static constexpr int corner[] = {0, 1, 2};
    const int reduction = ReductionFor(corners, corner);
    const std::vector<std::vector<Vector2>>& outline = (*sprite.Outline)[static_cast<std::size_t>(reduction)];
    if (outline.empty()) return;

    // Kept from call to call: a figure draws dozens of parts a frame.
    thread_local std::vector<std::vector<Vertex>> pieces;
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    pieces.resize(outline.size());
    for (std::size_t index = 0; index < outline.size(); ++index) {
        pieces[index].clear();
        for (const Vector2 texel : outline[index]) {
            const Vector2 fraction = region.FractionOf(texel);
            pieces[index].push_back({area.PointAt({fraction.x, 1 - fraction.y}), texel, color});
        }
    }
    if (!hidden.empty() && Transform.Determinant() != 0) CutAway(pieces, hidden, Transform.Inverse());
    Fans(pieces, vertices, indices);
    Shape(sprite.Texture.get(), reduction, vertices, indices);
}

void Painter::AddOpaqueCores(const Sprite& sprite, const Rect& area, Color color,
                             std::vector<Quadrilateral>& cores) const {
    if (!sprite.Texture || !sprite.Outline || Additive || Tint.a < 1 || color.a < 1) return;
    const Rect& region = sprite.Region;
    const Vertex corners[] = {{area.Min, {region.Min.x, region.Max.y}, color},
                              {{area.Max.x, area.Min.y}, region.Max, color},
                              {area.Max, {region.Max.x, region.Min.y}, color}};
    static constexpr int corner[] = {0, 1, 2};
    // Filtering reads a texel and a half around the point it samples, of the copy drawn: a reduced copy's texel spans
    // several, each made from as many of the picture's.
    const float rim = static_cast<float>(2 << ReductionFor(corners, corner));
    const Rect texels{{std::min(region.Min.x, region.Max.x), std::min(region.Min.y, region.Max.y)},
                      {std::max(region.Min.x, region.Max.x), std::max(region.Min.y, region.Max.y)}};
    const auto at = [&](Vector2 texel) {
        const Vector2 fraction = region.FractionOf(texel);
        return Transform(area.PointAt({fraction.x, 1 - fraction.y}));
    };
    for (const Rect& opaque : sprite.Texture->OpaqueRectsWithin(texels)) {
        const Rect core{opaque.Min + Vector2{rim, rim}, opaque.Max - Vector2{rim, rim}};
        if (core.Empty()) continue;
        const Quadrilateral quadrilateral{at(core.Min), at({core.Max.x, core.Min.y}), at(core.Max),
                                          at({core.Min.x, core.Max.y})};
        const float pixels = std::abs(Cross(quadrilateral[1] - quadrilateral[0], quadrilateral[3] - quadrilateral[0]));
        if (pixels >= LargeCore) cores.push_back(quadrilateral);
    }
}

void Painter::NoteCores(std::span<const Quadrilateral> cores) {
    if (shaped < 0 || (Clip.Hole && !Clip.Hole->Empty())) return;
    for (const Quadrilateral& core : cores)
        if (std::ranges::all_of(core, [&](Vector2 corner) { return Clip.Inside.Contains(corner); }))
            list->Cores.push_back({shaped, core});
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

    // The vertices of a shape mostly share one colour: its bytes are worked out once for each run of them.
    std::optional<Color> last;
    std::array<std::uint8_t, 4> rgba{};
    for (const Vertex& vertex : vertices) {
        if (last != vertex.Color) {
            last = vertex.Color;
            Color color = tint * (flash ? Color::White.WithAlpha(vertex.Color.a) : vertex.Color);
            if (Grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
            rgba = {Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a),
                    Byte(Additive ? 0 : color.a)};
        }
        list->Vertices.push_back({Transform(vertex.Position),
                                  {vertex.Texel.x / size.x, vertex.Texel.y / size.y},
                                  {rgba[0], rgba[1], rgba[2], rgba[3]}});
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
