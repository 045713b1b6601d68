#include "engine/window/SdlSurface.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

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

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// The rectangles that make up a region: itself, or the four around its hole.
std::vector<Rect> PiecesOf(const ClipRegion& clip) {
    const Rect& all = clip.Inside;
    const Rect hole = clip.Hole ? clip.Hole->Intersection(all) : Rect{};
    if (hole.Empty()) return {all};
    return {{all.Min, {all.Max.x, hole.Min.y}},
            {{all.Min.x, hole.Max.y}, all.Max},
            {{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
            {{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}}};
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
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Rounded(size.x), Rounded(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (kind == Kind::Desktop ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0)
        throw std::runtime_error(
            fmt::format("The game needs OpenGL, which could not be started. ({})", SDL_GetError()));
    textures.emplace(*renderer);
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
    const float height = PixelSize().y;
    textures->BeginFrame();
    vertices.clear();
    indices.clear();
    calls.clear();
    for (const DrawList::Batch& batch : frame.Batches) Gather(frame, batch, height);

    const auto byte = [](float channel) { return static_cast<Uint8>(Rounded(channel * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(frame.Background.r), byte(frame.Background.g), byte(frame.Background.b),
                           255);
    SDL_RenderClear(renderer.get());
    for (const DrawCall& call : calls) Submit(call, height);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlSurface::Gather(const DrawList& frame, const DrawList::Batch& batch, float screenHeight) {
    const DrawList::State& state = batch.State;
    const TextureStore::Place place = state.Texture ? textures->Find(state) : TextureStore::Place{};
    if (state.Texture && !place.Texture) return;

    const bool continues = !calls.empty() && calls.back().Texture == place.Texture &&
                           calls.back().State->Opaque == state.Opaque && calls.back().State->Clip == state.Clip;
    if (!continues)
        calls.push_back({place.Texture, &state, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
    DrawCall& call = calls.back();

    for (const DrawList::Vertex& vertex : std::span(frame.Vertices).subspan(batch.FirstVertex, batch.VertexCount)) {
        // SDL refuses a whole call over one coordinate that rounding has put outside the texture.
        const Vector2 at = place.Area.PointAt(vertex.TextureCoordinate);
        vertices.push_back({{vertex.Position.x, screenHeight - vertex.Position.y},
                            {vertex.Rgba[0], vertex.Rgba[1], vertex.Rgba[2], vertex.Rgba[3]},
                            {std::clamp(at.x, 0.0f, 1.0f), std::clamp(at.y, 0.0f, 1.0f)}});
    }
    for (const int index : std::span(frame.Indices).subspan(batch.FirstIndex, batch.IndexCount))
        indices.push_back(call.VertexCount + index);
    call.VertexCount += batch.VertexCount;
    call.IndexCount += batch.IndexCount;
}

void SdlSurface::Submit(const DrawCall& call, float screenHeight) {
    if (call.Texture)
        SDL_SetTextureBlendMode(call.Texture, call.State->Opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    for (const Rect& piece : PiecesOf(call.State->Clip)) {
        const int left = Rounded(piece.Min.x);
        const int top = Rounded(screenHeight - piece.Max.y);
        const SDL_Rect scissor{left, top, Rounded(piece.Max.x) - left, Rounded(screenHeight - piece.Min.y) - top};
        if (SDL_RectEmpty(&scissor)) continue;
        SDL_RenderSetClipRect(renderer.get(), &scissor);
        SDL_RenderGeometry(renderer.get(), call.Texture, vertices.data() + call.FirstVertex, call.VertexCount,
                           indices.data() + call.FirstIndex, call.IndexCount);
    }
}

} // namespace Quorin
