#include "engine/window/SdlSurface.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/Log.h"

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

std::optional<Bitmap> VariantOf(const DrawList::State& state) {
    std::optional<Bitmap> variant;
    const auto latest = [&]() -> const Bitmap& { return variant ? *variant : state.Texture->Picture(); };
    for (int i = 0; i < state.Reduction; ++i) variant = latest().Halved();
    if (state.Look == DrawList::Look::Grey) variant = latest().Greyed();
    if (state.Look == DrawList::Look::Silhouette) variant = latest().Silhouette();
    return variant;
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
    // First, because a new texture may have the address of one that is gone.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.Source.expired(); });

    const auto byte = [](float channel) { return static_cast<Uint8>(Rounded(channel * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(frame.Background.r), byte(frame.Background.g), byte(frame.Background.b),
                           255);
    SDL_RenderClear(renderer.get());

    const float height = PixelSize().y;
    vertices.clear();
    for (const DrawList::Vertex& vertex : frame.Vertices) {
        vertices.push_back({{vertex.Position.x, height - vertex.Position.y},
                            {vertex.Rgba[0], vertex.Rgba[1], vertex.Rgba[2], vertex.Rgba[3]},
                            {vertex.TextureCoordinate.x, vertex.TextureCoordinate.y}});
    }
    for (const DrawList::Batch& batch : frame.Batches) RenderBatch(frame, batch, height);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlSurface::RenderBatch(const DrawList& frame, const DrawList::Batch& batch, float screenHeight) {
    SDL_Texture* texture = nullptr;
    if (batch.State.Texture) {
        texture = Uploaded(batch.State);
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, batch.State.Opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    }
    for (const Rect& piece : PiecesOf(batch.State.Clip)) {
        const int left = Rounded(piece.Min.x);
        const int top = Rounded(screenHeight - piece.Max.y);
        const SDL_Rect scissor{left, top, Rounded(piece.Max.x) - left, Rounded(screenHeight - piece.Min.y) - top};
        if (SDL_RectEmpty(&scissor)) continue;
        SDL_RenderSetClipRect(renderer.get(), &scissor);
        SDL_RenderGeometry(renderer.get(), texture, vertices.data() + batch.FirstVertex, batch.VertexCount,
                           frame.Indices.data() + batch.FirstIndex, batch.IndexCount);
    }
}

SDL_Texture* SdlSurface::Uploaded(const DrawList::State& state) {
    const auto [entry, isNew] = uploads.try_emplace({state.Texture.get(), state.Look, state.Reduction});
    Upload& upload = entry->second;
    if (!isNew) return upload.Copy.get();

    const std::optional<Bitmap> variant = VariantOf(state);
    const Bitmap& picture = variant ? *variant : state.Texture->Picture();
    upload.Source = state.Texture;
    upload.Copy.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, picture.Width,
                                        picture.Height));
    if (upload.Copy)
        SDL_UpdateTexture(upload.Copy.get(), nullptr, picture.Pixels.data(), picture.Width * 4);
    else
        Log::Warning(fmt::format("cannot draw a picture of {}x{}: {}", picture.Width, picture.Height, SDL_GetError()));
    return upload.Copy.get();
}

} // namespace Quorin
