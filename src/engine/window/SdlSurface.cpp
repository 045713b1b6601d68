#include "engine/window/SdlSurface.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/window/Pieces.h"

#ifdef __SANITIZE_ADDRESS__
/// Libraries loaded at run time, the GL driver among them, keep each thread's thread-local data in a block from
/// malloc. When such a block starts 16 bytes past a page, this leak checker's runtime takes it for one laid out by an
/// old C library, reads its bounds from the 16 bytes before it and crashes at exit scanning them. Untracked, the
/// blocks are still scanned: each is a heap block that the thread's own table of them points at.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Quorin {
namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Of the area around a batch's vertices, what a later cover must hide for the batch to be drawn around it.
constexpr float ShareWorthAHole = 0.125f;

/// In pixels, what a batch must cover to be sampled otherwise than its neighbours on the same texture.
constexpr double OwnSamplingArea = 128 * 128;

/// In pixels, the side of the squares by which what lies between the ground and the light over it is found: the grid's
/// lines on a beach are a few pixels wide, and the light is blended again over every square they reach.
constexpr int ZoneSide = 4;

/// As many batches between the ground and the light over it as are looked through for the light.
constexpr std::size_t BatchesBeforeTheLight = 16;

/// As many of the figures' opaque middles as a backdrop is cut around, the largest first: each splits the pieces it
/// reaches into up to four.
constexpr std::size_t MostCoresCut = 24;

/// In pixels, below which an upright rectangle in an opaque middle leaves out less of the backdrop than its pieces
/// cost.
constexpr float LeastCoreCut = 48 * 48;

/// The same for the board's composed ground, whose pieces the light's copy is cut by too: past 8 middles of 64×64,
/// the driver spent more on the pieces than they left out.
constexpr std::size_t MostCoresCutInTheGround = 8;
constexpr float LeastCoreCutInTheGround = 64 * 64;

/// In pixels, kept clear of an opaque middle's sides.
constexpr float CoreMargin = 3;

/// As long as the driver keeps a picture of its own that is not drawn.
constexpr int FramesUnusedKept = 300;

std::size_t Index(int index) {
    return static_cast<std::size_t>(index);
}

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// An upright rectangle of whole pixels inside a convex quadrilateral, as wide for its height as the quadrilateral's
/// bounds, around their middle; less `margin` on each side.
Rect UprightWithin(const DrawList::Quadrilateral& corners, float margin) {
    Rect bounds{corners[0], corners[0]};
    for (const Vector2 corner : corners) bounds = bounds.Union({corner, corner});
    const Vector2 middle = bounds.PointAt({0.5f, 0.5f});
    const Vector2 half = bounds.Size() * 0.5f;
    // The same side of every edge as the middle of the quadrilateral.
    const Vector2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const auto inside = [&](Vector2 point) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2 from = corners[i];
            const Vector2 along = corners[(i + 1) % corners.size()] - from;
            if (Cross(along, point - from) * Cross(along, centre - from) < 0) return false;
        }
        return true;
    };
    const auto fits = [&](float share) {
        const Vector2 reach = half * share;
        return inside(middle - reach) && inside(middle + reach) && inside({middle.x - reach.x, middle.y + reach.y}) &&
               inside({middle.x + reach.x, middle.y - reach.y});
    };
    if (!fits(0)) return {};
    float low = 0;
    float high = 1;
    for (int step = 0; step < 12; ++step) {
        const float share = (low + high) / 2;
        (fits(share) ? low : high) = share;
    }
    const Vector2 reach = half * low - Vector2{margin, margin};
    if (reach.x <= 0 || reach.y <= 0) return {};
    return {{std::ceil(middle.x - reach.x), std::ceil(middle.y - reach.y)},
            {std::floor(middle.x + reach.x), std::floor(middle.y + reach.y)}};
}

/// Whether each triangle lays the texture's texels on the screen's pixels one for one, shifted by whole pixels.
/// Filtering then samples every texel at its centre, which gives the texel itself, as the nearest sampling does for
/// less: it reads one texel a pixel rather than four.
bool OneTexelAPixel(std::span<const SDL_Vertex> vertices, std::span<const int> indices, Vector2 texels) {
    // Far below what a filter's weights resolve.
    constexpr float slack = 1.0f / 512;
    const auto shift = [&](int index) {
        const SDL_Vertex& vertex = vertices[Index(index)];
        return Vector2{vertex.tex_coord.x * texels.x - vertex.position.x,
                       vertex.tex_coord.y * texels.y - vertex.position.y};
    };
    const auto near = [&](Vector2 a, Vector2 b) {
        return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack;
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 first = shift(indices[i]);
        if (!near(first, {std::round(first.x), std::round(first.y)}) || !near(first, shift(indices[i + 1])) ||
            !near(first, shift(indices[i + 2])))
            return false;
    }
    return true;
}

/// In pixels, as the triangles would cover the screen by themselves.
double AreaOf(std::span<const DrawList::Vertex> vertices, std::span<const int> indices, const ClipRegion& clip) {
    const auto corner = [&](std::size_t i) { return vertices[Index(indices[i])].Position; };
    double area = 0;
    for (const Rect& piece : PiecesOf(clip))
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            area += CoveredArea(corner(i), corner(i + 1), corner(i + 2), piece);
    return area;
}

std::span<const DrawList::Vertex> VerticesOf(const DrawList& frame, const DrawList::Batch& batch) {
    return std::span(frame.Vertices).subspan(Index(batch.FirstVertex), Index(batch.VertexCount));
}

std::span<const int> IndicesOf(const DrawList& frame, const DrawList::Batch& batch) {
    return std::span(frame.Indices).subspan(Index(batch.FirstIndex), Index(batch.IndexCount));
}

/// In pixels, as the batch would cover the screen by itself.
double AreaOf(const DrawList& frame, const DrawList::Batch& batch) {
    return AreaOf(VerticesOf(frame, batch), IndicesOf(frame, batch), batch.State.Clip);
}

} // namespace

SdlSurface::Video::Video(Kind kind) {
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0)
        throw std::runtime_error(fmt::format(
            "There is no display to open a window on. Start the game from a desktop. ({})", SDL_GetError()));

    // Tests open one surface after another. These references are kept for good, so the driver is loaded only once.
    static bool kept = false;
    if (kind == Kind::Offscreen && !std::exchange(kept, true)) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_LoadLibrary(nullptr);
    }
}

SdlSurface::SdlSurface(Kind kind, const std::string& title, Vector2 size) : video(kind) {
    // Nothing is drawn in depth, and a driver without a graphics card would keep a depth buffer of the window's size in
    // the program's memory, written through when it is made.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Rounded(size.x), Rounded(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (kind == Kind::Desktop ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0)
        throw std::runtime_error(
            fmt::format("The game needs OpenGL, which could not be started. ({})", SDL_GetError()));
    textures.emplace(*renderer);
    litCopy.emplace(*renderer);
}

Vector2 SdlSurface::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlSurface::Present(const DrawList& frame) {
    Render(frame);
    SDL_RenderPresent(renderer.get());
}

Bitmap SdlSurface::Capture(const DrawList& frame) {
    Render(frame);
    Bitmap picture(Rounded(PixelSize().x), Rounded(PixelSize().y));
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_BGRA32, picture.Pixels.data(), picture.Width * 4))
        throw std::runtime_error(fmt::format("cannot read the screen back: {}", SDL_GetError()));
    for (Pixel& pixel : picture.Pixels) pixel.a = 255;
    return picture;
}

void SdlSurface::Render(const DrawList& frame) {
    const Vector2 size = PixelSize();
    textures->BeginFrame();
    stats = {.ListedPixels = static_cast<double>(size.x) * size.y, .SheetSide = textures->SheetSide()};
    for (const DrawList::Batch& batch : frame.Batches) stats.ListedPixels += AreaOf(frame, batch);

    const std::optional<std::size_t> seen = FirstSeen(frame, size);
    const std::size_t first = seen.value_or(0);
    const auto stillCount = static_cast<std::size_t>(frame.StillBatches);
    if (first < stillCount && ComposeStill(frame, size)) {
        FindCovers(frame, stillCount);
        if (const std::optional<std::size_t> laid = CopyStill(frame, size)) {
            // What lies between the ground and the light is drawn under the light's rest.
            DrawBatches(frame, stillCount, *laid, size.y);
            DrawOverZones();
            DrawBatches(frame, *laid + 1, frame.Batches.size(), size.y);
        } else {
            DrawBatches(frame, stillCount, frame.Batches.size(), size.y);
        }
        still.FramesUnused = 0;
    } else {
        // A layer that nothing shows is let go, since a software driver keeps it in the program's memory: at once when
        // the screen has no still part, and when it has stayed covered or kept changing for as long as a picture of
        // its own is kept undrawn. A close-up over the board keeps it.
        if (stillCount == 0 || ++still.FramesUnused > FramesUnusedKept) still = {};
        // The clearing is not cut: a cover only leaves out what batches draw.
        covers.clear();
        if (!seen) {
            Clear(frame.Background, size);
        } else {
            FindCovers(frame, first);
            CutBackdrop(frame, first);
        }
        DrawBatches(frame, first, frame.Batches.size(), size.y);
        cut.Batch = SIZE_MAX;
    }
    stats.StillLayerKept = still.Target != nullptr;
    stats.BytesOfPictures = textures->BytesOfTheirOwn();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

std::optional<std::size_t> SdlSurface::FirstSeen(const DrawList& frame, Vector2 size) {
    const Rect screen{{}, size};
    for (std::size_t index = frame.Batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = frame.Batches[index];
        const DrawList::State& state = batch.State;
        // A single opaque picture over all of the screen: most often a view's backdrop.
        if (!state.Opaque || batch.VertexCount != 4 || batch.IndexCount != 6) continue;
        if (state.Clip.Inside.Intersection(screen) != screen || (state.Clip.Hole && !state.Clip.Hole->Empty()))
            continue;
        const auto corner = [&](int i) {
            return frame.Vertices[Index(batch.FirstVertex + frame.Indices[Index(batch.FirstIndex + i)])].Position;
        };
        const float covered =
            CoveredArea(corner(0), corner(1), corner(2), screen) + CoveredArea(corner(3), corner(4), corner(5), screen);
        if (covered < size.x * size.y - 0.5f) continue;
        // A picture of the ground that is kept composed is copied from there: the driver need not keep its own copy.
        const bool composed = std::cmp_less(index, frame.StillBatches) && still.Composed && still.Matches(frame, size);
        if (composed || textures->Find(state).Texture) return index;
    }
    return {};
}

void SdlSurface::FindCovers(const DrawList& frame, std::size_t begin) {
    covers.clear();
    for (const DrawList::Cover& cover : frame.Covers) {
        if (std::cmp_less(cover.Batch, begin)) continue;
        // A batch whose picture cannot be had is not drawn, and would leave a hole.
        const DrawList::State& state = frame.Batches[Index(cover.Batch)].State;
        if (state.Texture && !textures->Find(state).Texture) continue;
        covers.push_back(cover);
    }
}

void SdlSurface::CutBackdrop(const DrawList& frame, std::size_t index) {
    cut.Batch = SIZE_MAX;
    // An upright quad in one colour, as `Painter::Quad` lists it, whose texture follows each axis apart.
    const DrawList::Batch& backdrop = frame.Batches[index];
    const auto vertices = VerticesOf(frame, backdrop);
    const auto indices = IndicesOf(frame, backdrop);
    static constexpr int quad[] = {0, 1, 2, 0, 2, 3};
    if (!std::ranges::equal(indices, quad)) return;
    const Vector2 low = vertices[0].Position;
    const Vector2 high = vertices[2].Position;
    if (vertices[1].Position != Vector2{high.x, low.y} || vertices[3].Position != Vector2{low.x, high.y} ||
        low.x >= high.x || low.y >= high.y)
        return;
    for (const DrawList::Vertex& vertex : vertices)
        if (!std::equal(vertex.Rgba, vertex.Rgba + 4, vertices[0].Rgba)) return;
    const Vector2 across = vertices[1].TextureCoordinate - vertices[0].TextureCoordinate;
    const Vector2 up = vertices[3].TextureCoordinate - vertices[0].TextureCoordinate;
    if (vertices[2].TextureCoordinate != vertices[0].TextureCoordinate + across + up) return;

    const std::vector<Rect> cores = CoreCuts(frame, index, MostCoresCut, LeastCoreCut);
    if (cores.empty()) return;
    thread_local std::vector<Rect> pieces;
    thread_local std::vector<Rect> left;
    pieces.assign(1, {low, high});
    for (const Rect& core : cores) {
        left.clear();
        for (const Rect& piece : pieces)
            for (const Rect& part : PiecesOf({piece, core}))
                if (!part.Empty()) left.push_back(part);
        std::swap(pieces, left);
    }

    cut.Batch = index;
    cut.Vertices.clear();
    cut.Indices.clear();
    const Vector2 size = high - low;
    const auto at = [&](Vector2 position) {
        DrawList::Vertex made = vertices[0];
        made.Position = position;
        made.TextureCoordinate = vertices[0].TextureCoordinate + across * ((position.x - low.x) / size.x) +
                                 up * ((position.y - low.y) / size.y);
        return made;
    };
    for (const Rect& piece : pieces) {
        const int first = static_cast<int>(cut.Vertices.size());
        cut.Vertices.insert(cut.Vertices.end(), {at(piece.Min), at({piece.Max.x, piece.Min.y}), at(piece.Max),
                                                 at({piece.Min.x, piece.Max.y})});
        for (const int corner : quad) cut.Indices.push_back(first + corner);
    }
}

std::vector<Rect> SdlSurface::CoreCuts(const DrawList& frame, std::size_t index, std::size_t most, float least) {
    thread_local std::vector<std::pair<float, Rect>> largest;
    largest.clear();
    for (const DrawList::Core& core : frame.Cores) {
        if (std::cmp_less_equal(core.Batch, index)) continue;
        const Rect area = UprightWithin(core.Corners, CoreMargin);
        if (area.Empty() || area.Width() * area.Height() < least) continue;
        const DrawList::State& state = frame.Batches[Index(core.Batch)].State;
        if (state.Texture && !textures->Find(state).Texture) continue;
        largest.emplace_back(area.Width() * area.Height(), area);
    }
    const auto kept = std::min(largest.size(), most);
    std::ranges::partial_sort(largest, largest.begin() + static_cast<std::ptrdiff_t>(kept), std::greater{},
                              &std::pair<float, Rect>::first);
    std::vector<Rect> cuts;
    for (std::size_t i = 0; i < kept; ++i) cuts.push_back(largest[i].second);
    return cuts;
}

std::optional<std::size_t> SdlSurface::CopyStill(const DrawList& frame, Vector2 size) {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    // The soft light over the ground, past the few things that may lie between them, such as ripples on water.
    const auto stillCount = static_cast<std::size_t>(frame.StillBatches);
    std::optional<Overlay> overlay;
    std::size_t laid = stillCount;
    for (; laid < std::min(frame.Batches.size(), stillCount + BatchesBeforeTheLight + 1) && !overlay; ++laid)
        overlay = OverlayOf(frame, laid, size);
    if (overlay) --laid;

    // The screen less every cover and the figures' opaque middles, as rectangles: whatever is drawn between the
    // ground and a figure there, the figure paints over.
    std::vector<Rect> pieces{{{}, size}};
    const auto cutAround = [&](const Rect& hidden) {
        std::vector<Rect> left;
        for (const Rect& piece : pieces)
            for (const Rect& part : PiecesOf({piece, hidden}))
                if (!part.Empty()) left.push_back(part);
        pieces = std::move(left);
    };
    for (const DrawList::Cover& cover : covers) cutAround(cover.Area);
    // The still batches end with the ground's last. A figure under the light keeps the light laid over it here.
    for (const Rect& core :
         CoreCuts(frame, overlay ? laid : stillCount - 1, MostCoresCutInTheGround, LeastCoreCutInTheGround))
        cutAround(core);
    JoinNeighbours(pieces);
    // Pixel for pixel, so a piece is copied exactly as the whole would be.
    const auto pixels = [&](const Rect& piece) {
        const int left = Rounded(piece.Min.x);
        const int top = Rounded(size.y - piece.Max.y);
        return SDL_Rect{left, top, Rounded(piece.Max.x) - left, Rounded(size.y - piece.Min.y) - top};
    };
    // In one call: a driver goes over every call it is sent, and the cuts make dozens of pieces.
    const auto copy = [&](const SDL_Rect& area) {
        if (!SDL_RectEmpty(&area)) AddQuad(groundCopies, area, {1 / size.x, 1 / size.y}, {}, {255, 255, 255, 255});
    };
    const auto copyAll = [&]() -> std::optional<std::size_t> {
        groundCopies.Clear();
        for (const Rect& piece : pieces) copy(pixels(piece));
        DrawQuads(still.Target.get(), groundCopies);
        return {};
    };

    if (!overlay) return copyAll();
    const std::vector<ZoneBand> zones = ZonesOf(frame, stillCount, laid, size);

    std::vector<LitCopy::Area> lit;
    groundCopies.Clear();
    lightInZones.Clear();
    std::vector<SDL_Rect> copied;
    for (const Rect& piece : pieces) {
        std::vector<Rect> left{piece};
        for (const Overlay::Copy& light : overlay->Copies) {
            std::vector<Rect> rest;
            for (const Rect& part : left)
                for (const Rect& outside : PiecesOf({part, light.Area}))
                    if (!outside.Empty()) rest.push_back(outside);
            left = std::move(rest);

            const Rect lighted = piece.Intersection(light.Area);
            if (lighted.Empty()) continue;
            if (zones.empty()) {
                lit.push_back({pixels(lighted), light.Offset});
                continue;
            }
            for (const ZoneBand& band : zones) {
                if (band.High <= lighted.Min.y || band.Low >= lighted.Max.y) continue;
                for (const Zone& zone : band.Runs) {
                    const SDL_Rect area = pixels(lighted.Intersection(zone.Area));
                    if (SDL_RectEmpty(&area)) continue;
                    if (!zone.Taken) {
                        lit.push_back({area, light.Offset});
                        continue;
                    }
                    copy(area);
                    AddQuad(lightInZones, area, overlay->Light.Scale, light.Offset, overlay->Colour);
                }
            }
        }
        for (const Rect& part : left) copied.push_back(pixels(part));
    }
    if (lit.empty()) return copyAll();
    SetSampling(overlay->Light.Texture, SDL_ScaleModeNearest);
    if (!litCopy->Draw(still.Target.get(), overlay->Light, size, lit)) return copyAll();
    ++stats.Calls;
    ++stats.NearestCalls;
    for (const LitCopy::Area& area : lit) stats.Pixels += static_cast<double>(area.Pixels.w) * area.Pixels.h;
    for (const SDL_Rect& area : copied) copy(area);
    zoneLight = overlay->Light.Texture;
    DrawQuads(still.Target.get(), groundCopies);
    return laid;
}

std::vector<SdlSurface::ZoneBand> SdlSurface::ZonesOf(const DrawList& frame, std::size_t begin, std::size_t end,
                                                      Vector2 size) {
    if (begin == end) return {};
    const auto columns = static_cast<std::size_t>(std::ceil(size.x / ZoneSide));
    const auto rows = static_cast<std::size_t>(std::ceil(size.y / ZoneSide));
    std::vector<std::uint8_t> taken(columns * rows);
    const Rect screen{{}, size};
    for (std::size_t index = begin; index < end; ++index) {
        const DrawList::Batch& batch = frame.Batches[index];
        const Rect clip = batch.State.Clip.Inside.Intersection(screen);
        const auto corner = [&](int i) {
            return frame.Vertices[Index(batch.FirstVertex + frame.Indices[Index(batch.FirstIndex + i)])].Position;
        };
        for (int i = 0; i + 2 < batch.IndexCount; i += 3) {
            Rect bounds{corner(i), corner(i)};
            bounds = bounds.Union({corner(i + 1), corner(i + 1)}).Union({corner(i + 2), corner(i + 2)});
            bounds = bounds.Intersection(clip);
            if (bounds.Empty()) continue;
            const auto cell = [](float at) { return static_cast<std::size_t>(std::max(0.0f, at / ZoneSide)); };
            for (std::size_t row = cell(bounds.Min.y); row < rows && row * ZoneSide < bounds.Max.y; ++row)
                for (std::size_t column = cell(bounds.Min.x); column < columns && column * ZoneSide < bounds.Max.x;
                     ++column)
                    taken[row * columns + column] = 1;
        }
    }
    // Each row of squares as runs of those taken and those left, and the rows that are alike as one band: the grid's
    // columns run down many rows, and each run is a rectangle to draw.
    const auto at = [](std::size_t cell) { return static_cast<float>(cell * ZoneSide); };
    std::vector<ZoneBand> zones;
    for (std::size_t row = 0; row < rows; ++row) {
        const auto cells = std::span(taken).subspan(row * columns, columns);
        if (row > 0 && std::ranges::equal(cells, std::span(taken).subspan((row - 1) * columns, columns))) {
            zones.back().High = std::min(at(row + 1), size.y);
            for (Zone& zone : zones.back().Runs) zone.Area.Max.y = zones.back().High;
            continue;
        }
        ZoneBand& band = zones.emplace_back(ZoneBand{at(row), std::min(at(row + 1), size.y), {}});
        for (std::size_t column = 0; column < columns;) {
            const std::uint8_t kind = cells[column];
            std::size_t next = column;
            while (next < columns && cells[next] == kind) ++next;
            band.Runs.push_back({Rect{{at(column), band.Low}, {at(next), band.High}}.Intersection(screen), kind != 0});
            column = next;
        }
    }
    return zones;
}

void SdlSurface::AddQuad(Quads& quads, const SDL_Rect& area, Vector2 scale, Vector2 offset, SDL_Color colour) {
    const int first = static_cast<int>(quads.Vertices.size());
    for (const auto& [x, y] : {std::pair{area.x, area.y}, std::pair{area.x + area.w, area.y},
                               std::pair{area.x + area.w, area.y + area.h}, std::pair{area.x, area.y + area.h}}) {
        const SDL_FPoint at{static_cast<float>(x), static_cast<float>(y)};
        // SDL refuses a whole call over one coordinate that rounding has put outside the texture.
        quads.Vertices.push_back(
            {at,
             colour,
             {std::clamp(scale.x * at.x + offset.x, 0.0f, 1.0f), std::clamp(scale.y * at.y + offset.y, 0.0f, 1.0f)}});
    }
    quads.Indices.insert(quads.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SdlSurface::DrawQuads(SDL_Texture* texture, const Quads& quads) {
    if (quads.Vertices.empty()) return;
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderGeometry(renderer.get(), texture, quads.Vertices.data(), static_cast<int>(quads.Vertices.size()),
                       quads.Indices.data(), static_cast<int>(quads.Indices.size()));
    ++stats.Calls;
    for (std::size_t i = 0; i < quads.Vertices.size(); i += 4) {
        const SDL_FPoint& from = quads.Vertices[i].position;
        const SDL_FPoint& to = quads.Vertices[i + 2].position;
        stats.Pixels += static_cast<double>(to.x - from.x) * (to.y - from.y);
    }
}

void SdlSurface::DrawOverZones() {
    if (lightInZones.Vertices.empty()) return;
    SDL_SetTextureBlendMode(zoneLight, PremultipliedBlend());
    SetSampling(zoneLight, SDL_ScaleModeNearest);
    DrawQuads(zoneLight, lightInZones);
    ++stats.NearestCalls;
}

std::optional<SdlSurface::Overlay> SdlSurface::OverlayOf(const DrawList& frame, std::size_t index, Vector2 size) {
    if (index >= frame.Batches.size()) return {};
    const DrawList::Batch& batch = frame.Batches[index];
    const DrawList::State& state = batch.State;
    // A soft picture, as the light over the board, is sampled by the nearest texel however it is drawn.
    if (!state.Texture || state.Opaque || state.Look != DrawList::Look::Plain || state.Reduction != 0 ||
        (state.Clip.Hole && !state.Clip.Hole->Empty()) || batch.IndexCount < 3)
        return {};
    if (AreaOf(frame, batch) < OwnSamplingArea || !state.Texture->IsSoft()) return {};
    const TextureStore::Place place = textures->Find(state);
    if (!place.Texture) return {};
    int width = 0;
    int height = 0;
    SDL_QueryTexture(place.Texture, nullptr, nullptr, &width, &height);
    const Vector2 texels{static_cast<float>(width), static_cast<float>(height)};

    // Laid over rectangles, each copy of the picture must follow the screen there as each of its triangles does: by
    // one mapping from pixels to texels that neither turns nor leans, shared by all but for where it starts, in one
    // colour. Pixels here count from the top left, as the window's do.
    const auto vertex = [&](int i) -> const DrawList::Vertex& {
        return frame.Vertices[Index(batch.FirstVertex + frame.Indices[Index(batch.FirstIndex + i)])];
    };
    const auto pixel = [&](const DrawList::Vertex& at) { return Vector2{at.Position.x, size.y - at.Position.y}; };
    const auto texel = [&](const DrawList::Vertex& at) { return place.Area.PointAt(at.TextureCoordinate); };
    Overlay overlay;
    LitCopy::Light& light = overlay.Light;
    light.Texture = place.Texture;
    for (int channel = 0; channel < 4; ++channel) light.Tint[channel] = vertex(0).Rgba[channel] / 255.0f;
    overlay.Colour = {vertex(0).Rgba[0], vertex(0).Rgba[1], vertex(0).Rgba[2], vertex(0).Rgba[3]};
    {
        // From the first triangle with a side along each axis.
        bool across = false;
        bool down = false;
        for (int i = 0; i + 2 < batch.IndexCount && !(across && down); i += 3) {
            for (int side = 0; side < 3; ++side) {
                const DrawList::Vertex& a = vertex(i + side);
                const DrawList::Vertex& b = vertex(i + (side + 1) % 3);
                const Vector2 step = pixel(b) - pixel(a);
                if (!across && std::abs(step.x) >= 1 && step.y == 0) {
                    light.Scale.x = (texel(b).x - texel(a).x) / step.x;
                    across = true;
                }
                if (!down && std::abs(step.y) >= 1 && step.x == 0) {
                    light.Scale.y = (texel(b).y - texel(a).y) / step.y;
                    down = true;
                }
            }
        }
        if (!across || !down) return {};
    }
    // Far below a texel, as rounding leaves the corners of its pieces.
    constexpr float slack = 1.0f / 64;
    const auto near = [&](Vector2 a, Vector2 b) {
        return std::abs(a.x - b.x) * texels.x <= slack && std::abs(a.y - b.y) * texels.y <= slack;
    };
    for (int i = 0; i + 2 < batch.IndexCount; i += 3) {
        const auto offsetOf = [&](const DrawList::Vertex& at) {
            return texel(at) - Vector2{light.Scale.x * pixel(at).x, light.Scale.y * pixel(at).y};
        };
        const Vector2 offset = offsetOf(vertex(i));
        auto copy =
            std::ranges::find_if(overlay.Copies, [&](const Overlay::Copy& c) { return near(c.Offset, offset); });
        if (copy == overlay.Copies.end()) copy = overlay.Copies.insert(copy, {offset});
        for (int corner = 0; corner < 3; ++corner) {
            const DrawList::Vertex& at = vertex(i + corner);
            if (!near(offsetOf(at), offset) || !std::equal(at.Rgba, at.Rgba + 4, vertex(0).Rgba)) return {};
            copy->Area = copy->Area.Union({at.Position, at.Position});
        }
    }
    // The pixels whose centres lie within a copy's vertices, as the driver fills a triangle; the rest of them show
    // only the ground, since each piece of a soft picture keeps all that its nearest texels reach. Copies that
    // overlap would blend, which this pass does not.
    const auto from = [](float edge) { return std::ceil(edge - 0.5f); };
    const Rect clip = state.Clip.Inside.Intersection({{}, size});
    const Rect inside{{std::ceil(clip.Min.x), std::ceil(clip.Min.y)}, {std::floor(clip.Max.x), std::floor(clip.Max.y)}};
    for (Overlay::Copy& copy : overlay.Copies)
        copy.Area = Rect{{from(copy.Area.Min.x), from(copy.Area.Min.y)}, {from(copy.Area.Max.x), from(copy.Area.Max.y)}}
                        .Intersection(inside);
    std::erase_if(overlay.Copies, [](const Overlay::Copy& copy) { return copy.Area.Empty(); });
    for (std::size_t a = 0; a < overlay.Copies.size(); ++a)
        for (std::size_t b = a + 1; b < overlay.Copies.size(); ++b)
            if (!overlay.Copies[a].Area.Intersection(overlay.Copies[b].Area).Empty()) return {};
    if (overlay.Copies.empty()) return {};
    return overlay;
}

bool SdlSurface::ComposeStill(const DrawList& frame, Vector2 size) {
    if (!still.Matches(frame, size)) {
        // What has changed since the last frame is drawn as it comes, and composed only once it holds still.
        still.Keep(frame, size);
        return false;
    }
    if (still.Composed) return true;
    if (!still.Target) {
        still.Target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             Rounded(size.x), Rounded(size.y)));
        if (!still.Target) return false;
        SDL_SetTextureBlendMode(still.Target.get(), SDL_BLENDMODE_NONE);
        SetSampling(still.Target.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer.get(), still.Target.get()) != 0) {
        still.Target.reset();
        return false;
    }
    Clear(frame.Background, size);
    DrawBatches(frame, 0, static_cast<std::size_t>(frame.StillBatches), size.y);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return still.Composed = true;
}

bool SdlSurface::StillLayer::Matches(const DrawList& frame, Vector2 size) const {
    if (Size != size || Background != frame.Background) return false;
    const auto batches = std::span(frame.Batches).first(static_cast<std::size_t>(frame.StillBatches));
    if (batches.empty() || !std::ranges::equal(batches, Batches)) return false;
    const DrawList::Batch& last = Batches.back();
    return std::ranges::equal(std::span(frame.Vertices).first(Index(last.FirstVertex + last.VertexCount)), Vertices) &&
           std::ranges::equal(std::span(frame.Indices).first(Index(last.FirstIndex + last.IndexCount)), Indices);
}

void SdlSurface::StillLayer::Keep(const DrawList& frame, Vector2 size) {
    if (Size != size) Target.reset();
    Size = size;
    Composed = false;
    Background = frame.Background;
    Batches.assign(frame.Batches.begin(), frame.Batches.begin() + frame.StillBatches);
    const DrawList::Batch& last = Batches.back();
    Vertices.assign(frame.Vertices.begin(), frame.Vertices.begin() + last.FirstVertex + last.VertexCount);
    Indices.assign(frame.Indices.begin(), frame.Indices.begin() + last.FirstIndex + last.IndexCount);
}

void SdlSurface::Clear(Color background, Vector2 size) {
    const auto byte = [](float channel) { return static_cast<Uint8>(Rounded(channel * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderClear(renderer.get());
    stats.Pixels += static_cast<double>(size.x) * size.y;
}

void SdlSurface::DrawBatches(const DrawList& frame, std::size_t begin, std::size_t end, float screenHeight) {
    vertices.clear();
    indices.clear();
    calls.clear();
    for (std::size_t index = begin; index < end; ++index) {
        const DrawList::Batch& batch = frame.Batches[index];
        const ClipRegion& clip = batch.State.Clip;
        // What a later batch paints over is not drawn, where the batch's region has no hole of its own: the hole is
        // the later cover that takes most of it.
        const Rect* hole = nullptr;
        if (!covers.empty() && !(clip.Hole && !clip.Hole->Empty())) {
            Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            for (const DrawList::Vertex& vertex :
                 std::span(frame.Vertices).subspan(batch.FirstVertex, batch.VertexCount))
                bounds = bounds.Union({vertex.Position, vertex.Position});
            bounds = bounds.Intersection(clip.Inside);
            // A hole splits the call into up to four, each of which the driver goes over whole: a small share of a
            // large batch, such as the tray under the light over the board, costs more than it saves.
            float most = bounds.Empty() ? INFINITY : ShareWorthAHole * bounds.Width() * bounds.Height();
            for (const DrawList::Cover& cover : covers) {
                const Rect taken = cover.Area.Intersection(bounds);
                if (!std::cmp_less(index, cover.Batch) || taken.Empty() || taken.Width() * taken.Height() <= most)
                    continue;
                most = taken.Width() * taken.Height();
                hole = &cover.Area;
            }
        }
        const bool isCut = index == cut.Batch;
        Gather(batch.State, isCut ? std::span<const DrawList::Vertex>(cut.Vertices) : VerticesOf(frame, batch),
               isCut ? std::span<const int>(cut.Indices) : IndicesOf(frame, batch), screenHeight,
               hole ? ClipRegion{clip.Inside, *hole} : clip);
    }
    for (const DrawCall& call : calls) Submit(call, screenHeight);
}

void SdlSurface::Gather(const DrawList::State& state, std::span<const DrawList::Vertex> batchVertices,
                        std::span<const int> batchIndices, float screenHeight, const ClipRegion& clip) {
    const TextureStore::Place place = state.Texture ? textures->Find(state) : TextureStore::Place{};
    if (state.Texture && !place.Texture) return;

    const std::size_t firstVertex = vertices.size();
    for (const DrawList::Vertex& vertex : batchVertices) {
        // SDL refuses a whole call over one coordinate that rounding has put outside the texture.
        const Vector2 at = place.Area.PointAt(vertex.TextureCoordinate);
        vertices.push_back({{vertex.Position.x, screenHeight - vertex.Position.y},
                            {vertex.Rgba[0], vertex.Rgba[1], vertex.Rgba[2], vertex.Rgba[3]},
                            {std::clamp(at.x, 0.0f, 1.0f), std::clamp(at.y, 0.0f, 1.0f)}});
    }
    // A small picture changes sampling, and so sends what is queued, for less than it saves.
    bool nearest = false;
    if (place.Texture && AreaOf(batchVertices, batchIndices, state.Clip) >= OwnSamplingArea) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(place.Texture, nullptr, nullptr, &width, &height);
        // The batch's indices count from its own first vertex.
        nearest = (state.Look == DrawList::Look::Plain && state.Reduction == 0 && state.Texture->IsSoft()) ||
                  OneTexelAPixel(std::span(vertices).subspan(firstVertex), batchIndices,
                                 {static_cast<float>(width), static_cast<float>(height)});
    }

    // A picture that can be sampled by the nearest texel is not joined to one that cannot: the light over the board
    // shares the sheet with the marks drawn after it.
    const bool continues = !calls.empty() && calls.back().Texture == place.Texture &&
                           calls.back().Opaque == state.Opaque && calls.back().Clip == clip &&
                           calls.back().Nearest == nearest;
    if (!continues)
        calls.push_back({place.Texture, state.Opaque, nearest, clip, static_cast<int>(firstVertex),
                         static_cast<int>(indices.size())});
    DrawCall& call = calls.back();
    for (const DrawList::Vertex& vertex : batchVertices)
        call.Bounds = call.Bounds.Union({vertex.Position, vertex.Position});
    for (const int index : batchIndices) indices.push_back(call.VertexCount + index);
    call.VertexCount += static_cast<int>(batchVertices.size());
    call.IndexCount += static_cast<int>(batchIndices.size());
}

void SdlSurface::Submit(const DrawCall& call, float screenHeight) {
    if (call.Texture) {
        SDL_SetTextureBlendMode(call.Texture, call.Opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
        SetSampling(call.Texture, call.Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    for (const Rect& piece : PiecesOf(call.Clip)) {
        if (piece.Intersection(call.Bounds).Empty()) continue;
        const int left = Rounded(piece.Min.x);
        const int top = Rounded(screenHeight - piece.Max.y);
        const SDL_Rect scissor{left, top, Rounded(piece.Max.x) - left, Rounded(screenHeight - piece.Min.y) - top};
        if (SDL_RectEmpty(&scissor)) continue;
        SDL_RenderSetClipRect(renderer.get(), &scissor);
        SDL_RenderGeometry(renderer.get(), call.Texture, vertices.data() + call.FirstVertex, call.VertexCount,
                           indices.data() + call.FirstIndex, call.IndexCount);
        ++stats.Calls;
        if (call.Texture && call.Nearest) ++stats.NearestCalls;
        const Rect area{{static_cast<float>(scissor.x), static_cast<float>(scissor.y)},
                        {static_cast<float>(scissor.x + scissor.w), static_cast<float>(scissor.y + scissor.h)}};
        const auto corner = [&](int i) {
            const SDL_FPoint at = vertices[Index(call.FirstVertex + indices[Index(call.FirstIndex + i)])].position;
            return Vector2{at.x, at.y};
        };
        for (int i = 0; i + 2 < call.IndexCount; i += 3)
            stats.Pixels += CoveredArea(corner(i), corner(i + 1), corner(i + 2), area);
    }
}

void SdlSurface::SetSampling(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &current);
    if (current == mode) return;
    // The driver takes the texture's sampling when the queued calls are sent, not when they are queued.
    SDL_RenderFlush(renderer.get());
    SDL_SetTextureScaleMode(texture, mode);
    // Setting it binds the texture behind the renderer's back: binding and unbinding it through the renderer has it
    // bind its next texture afresh.
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    SDL_GL_UnbindTexture(texture);
}

} // namespace Quorin
