/*
 * Adds up, for each picture, how many screens' worth of pixels it covers, by intersecting the
 * triangles of a draw list with their clips. Count() starts at the last opaque batch that fills
 * the screen, or after the still ground if that shows and is the same as in the frame before, and
 * leaves out what a later opaque cover hides. Areas and geometry are gathered by name, and the
 * geometry is compared with that of the previous call, so calls must come in frame order. Print()
 * turns the sums into averages per frame.
 */
#include "tour/bench/LayerCount.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace Quorin {
namespace {

std::size_t Index(int index) {
    return static_cast<std::size_t>(index);
}

/// As the window cuts a clip with a hole into scissors.
std::vector<Rect> PiecesOf(const ClipRegion& clip) {
    // The strips above and below the hole take the full width, those left and right only its
    // height, so no pixel lies in two. A clip of 10x10 with a hole from (2, 3) to (4, 6) gives 30
    // + 40 + 6 + 18 = 94, which is 100 less the hole's 6. A strip may be empty, so callers test
    // for that.
    const Rect& all = clip.Inside;
    const Rect hole = clip.Hole ? clip.Hole->Intersection(all) : Rect{};
    if (hole.Empty()) return {all};
    return {{all.Min, {all.Max.x, hole.Min.y}},
            {{all.Min.x, hole.Max.y}, all.Max},
            {{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
            {{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}}};
}

double AreaOf(const DrawList& frame, const DrawList::Batch& batch, const Rect& screen,
              const ClipRegion* clip = nullptr) {
    const auto corner = [&](int i) {
        // Indices count from the batch's own first vertex, not from the start of the frame's
        // vertices.
        return frame.Vertices[Index(batch.FirstVertex + frame.Indices[Index(batch.FirstIndex + i)])].Position;
    };
    double area = 0;
    for (const Rect& piece : PiecesOf(clip ? *clip : batch.State.Clip)) {
        const Rect seen = piece.Intersection(screen);
        if (seen.Empty()) continue;
        for (int i = 0; i + 2 < batch.IndexCount; i += 3)
            area += CoveredArea(corner(i), corner(i + 1), corner(i + 2), seen);
    }
    return area;
}

bool CoversTheScreen(const DrawList& frame, const DrawList::Batch& batch, const Rect& screen) {
    const DrawList::State& state = batch.State;
    if (!state.Opaque || batch.VertexCount != 4 || batch.IndexCount != 6) return false;
    if (state.Clip.Inside.Intersection(screen) != screen || (state.Clip.Hole && !state.Clip.Hole->Empty()))
        return false;
    const Vector2 size = screen.Max - screen.Min;
    // The half pixel allows for rounding in the sums: at 1920x1080 an area of 2073599.5 is enough.
    return AreaOf(frame, batch, screen) >= size.x * size.y - 0.5f;
}

std::string NameOf(const DrawList::State& state) {
    if (!state.Texture) return "plain colour";
    const Vector2 size = state.Texture->Size();
    // Icons and labels share the sheet, and one by one each covers little: by size alone.
    if (size.x * size.y < 256 * 256) return fmt::format("small, {:.0f}x{:.0f}", size.x, size.y);
    static constexpr const char* looks[] = {"", " grey", " silhouette"};
    // The address tells apart pictures of one size: 0x7f12345678a0 gives #78a. Such a name holds
    // only within one run, and with twelve bits kept it is a tag, not an identity.
    return fmt::format("{:.0f}x{:.0f}{}{} #{:x}", size.x, size.y, looks[static_cast<int>(state.Look)],
                       state.Reduction ? fmt::format(" halved {}", state.Reduction) : "",
                       reinterpret_cast<std::uintptr_t>(state.Texture.get()) >> 4 & 0xfff);
}

} // namespace

void LayerCount::Count(const DrawList& frame, Vector2 screenSize) {
    const Rect screen{{}, screenSize};
    const double screenPixels = static_cast<double>(screenSize.x) * screenSize.y;
    std::size_t first = frame.Batches.size();
    while (first > 0 && !CoversTheScreen(frame, frame.Batches[first - 1], screen)) --first;
    // The loop stops one past the batch it found: if batch 2 is the last to cover the screen,
    // first is 3 here and goes back to 2, so that the batch itself is counted.
    if (first > 0) --first;
    const auto still = static_cast<std::size_t>(frame.StillBatches);

    // The window composes the ground once it has held still for a frame; this says so by its own copy of it.
    const auto drawnOf = [&](std::size_t begin, std::size_t end) {
        Drawn drawn;
        for (const DrawList::Batch& batch : std::span(frame.Batches).subspan(begin, end - begin)) {
            const auto vertices = std::span(frame.Vertices).subspan(Index(batch.FirstVertex), Index(batch.VertexCount));
            drawn.Vertices.insert(drawn.Vertices.end(), vertices.begin(), vertices.end());
            const auto indices = std::span(frame.Indices).subspan(Index(batch.FirstIndex), Index(batch.IndexCount));
            drawn.Indices.insert(drawn.Indices.end(), indices.begin(), indices.end());
        }
        return drawn;
    };
    const Drawn ground = drawnOf(0, still);
    const auto unchanged = [&](const std::string& name, const Drawn& drawn) {
        const auto found = before.find(name);
        return found != before.end() && found->second.Vertices == drawn.Vertices &&
               found->second.Indices == drawn.Indices;
    };
    // Held means that the ground's vertices and indices equal those of the call before, so the
    // first frame with a ground does not count as held.
    const bool groundHeld = still > 0 && unchanged("the ground, as listed", ground);

    const Kind kind = first < still ? Kind::Board : first > 0 || still == 0 ? Kind::Covered : Kind::Other;
    auto& counted = layers[static_cast<int>(kind)];
    ++frames[static_cast<int>(kind)];
    std::map<std::string, Drawn> now;
    std::map<std::string, double> pixels;
    now["the ground, as listed"] = ground;

    std::size_t begin = first;
    if (first < still && groundHeld) begin = still;
    // As the window leaves out what opaque rectangles cover, in what is drawn before them.
    std::vector<const DrawList::Cover*> covers;
    for (const DrawList::Cover& each : frame.Covers)
        if (begin > 0 && each.Batch >= static_cast<int>(begin)) covers.push_back(&each);
    if (first < still && groundHeld) {
        // Each cover cuts the pieces that the earlier ones left, so covers that overlap are not
        // taken off twice: on 100x100, squares of 50 at (0, 0) and (25, 25) leave 10000 - 4375 =
        // 5625.
        std::vector<Rect> pieces{screen};
        for (const DrawList::Cover* cover : covers) {
            std::vector<Rect> left;
            for (const Rect& piece : pieces)
                for (const Rect& part : PiecesOf({piece, cover->Area}))
                    if (!part.Empty()) left.push_back(part);
            pieces = std::move(left);
        }
        double seen = 0;
        for (const Rect& piece : pieces) seen += static_cast<double>(piece.Width()) * piece.Height();
        pixels["the ground, composed and copied"] = seen;
        now["the ground, composed and copied"] = ground;
    } else if (first == 0) {
        pixels["clearing"] = screenPixels;
    }
    for (std::size_t index = begin; index < frame.Batches.size(); ++index) {
        const DrawList::Batch& batch = frame.Batches[index];
        const std::string name = index < still ? "ground: " + NameOf(batch.State) : NameOf(batch.State);
        const ClipRegion& clip = batch.State.Clip;
        const DrawList::Cover* cover = nullptr;
        // A ClipRegion has room for one hole. A batch with a hole of its own therefore loses
        // nothing to covers, and the others get the cover that hides the largest part of their
        // bounds.
        if (!(clip.Hole && !clip.Hole->Empty())) {
            Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            for (const DrawList::Vertex& vertex :
                 std::span(frame.Vertices).subspan(Index(batch.FirstVertex), Index(batch.VertexCount)))
                bounds = bounds.Union({vertex.Position, vertex.Position});
            bounds = bounds.Intersection(clip.Inside);
            float most = 0;
            for (const DrawList::Cover* each : covers) {
                const Rect taken = each->Area.Intersection(bounds);
                if (static_cast<int>(index) >= each->Batch || taken.Empty() || taken.Width() * taken.Height() <= most)
                    continue;
                most = taken.Width() * taken.Height();
                cover = each;
            }
        }
        const ClipRegion holed{clip.Inside, cover ? std::optional(cover->Area) : std::nullopt};
        pixels[name] += AreaOf(frame, batch, screen, cover ? &holed : nullptr);
        // Batches of one name are joined in drawing order and compared as one, so a single moved
        // vertex makes the whole layer count as changed.
        Drawn& drawn = now[name];
        const auto vertices = std::span(frame.Vertices).subspan(Index(batch.FirstVertex), Index(batch.VertexCount));
        drawn.Vertices.insert(drawn.Vertices.end(), vertices.begin(), vertices.end());
        const auto indices = std::span(frame.Indices).subspan(Index(batch.FirstIndex), Index(batch.IndexCount));
        drawn.Indices.insert(drawn.Indices.end(), indices.begin(), indices.end());
    }
    for (const auto& [name, area] : pixels) {
        Layer& layer = counted[name];
        layer.Pixels += area / screenPixels;
        ++layer.Frames;
        // Clearing has no geometry, so now[name] adds an empty entry for it; that lets the next
        // frame find it and count it as unchanged.
        if (unchanged(name, now[name])) layer.Unchanged += area / screenPixels;
    }
    // Comes last, as unchanged() reads the previous frame from it until here.
    before = std::move(now);
}

void LayerCount::Print() const {
    static constexpr const char* kinds[] = {"on the composed ground", "under a picture over the whole screen",
                                            "on a cleared screen"};
    for (int kind = 0; kind < 3; ++kind) {
        if (frames[kind] == 0) continue;
        std::vector<std::pair<std::string, Layer>> sorted(layers[kind].begin(), layers[kind].end());
        std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.Pixels > b.second.Pixels; });
        double all = 0;
        for (const auto& [name, layer] : sorted) all += layer.Pixels;
        fmt::print("  {} frames {}: {:.2f} screens a frame\n", frames[kind], kinds[kind], all / frames[kind]);
        fmt::print("    {:<44} {:>8} {:>10} {:>8}\n", "picture", "screens", "unchanged", "frames");
        Layer rest;
        for (const auto& [name, layer] : sorted) {
            if (layer.Pixels / frames[kind] < 0.005) {
                rest.Pixels += layer.Pixels;
                rest.Unchanged += layer.Unchanged;
                continue;
            }
            // The divisor is the number of frames of the kind and not the layer's own: a full
            // screen drawn in 10 of 100 frames shows as 0.100, with 10 in the last column.
            fmt::print("    {:<44} {:8.3f} {:10.3f} {:8}\n", name, layer.Pixels / frames[kind],
                       layer.Unchanged / frames[kind], layer.Frames);
        }
        fmt::print("    {:<44} {:8.3f} {:10.3f}\n", "all the rest", rest.Pixels / frames[kind],
                   rest.Unchanged / frames[kind]);
    }
}

} // namespace Quorin
