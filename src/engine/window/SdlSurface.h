#pragma once

// Private to the window sources.

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/window/TextureStore.h"

namespace Quorin {

/// A native window, on the desktop or off screen, and the means to draw in it.
class SdlSurface {
public:
    enum class Kind { Desktop, Offscreen };

    /// Starts hidden. Throws when there is no display or no OpenGL.
    SdlSurface(Kind kind, const std::string& title, Vector2 size);

    SDL_Window* Native() const { return window.get(); }
    Vector2 PixelSize() const;
    void Present(const DrawList& frame);
    Bitmap Capture(const DrawList& frame);

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };
    /// Neighbouring batches that have come to share a texture. Its indices count from its first vertex.
    struct DrawCall {
        SDL_Texture* Texture;
        const DrawList::State* State;
        int FirstVertex;
        int FirstIndex;
        int VertexCount = 0;
        int IndexCount = 0;
    };

    void Render(const DrawList& frame);
    void Gather(const DrawList& frame, const DrawList::Batch& batch, float screenHeight);
    void Submit(const DrawCall& call, float screenHeight);

    Video video;
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> renderer;
    std::optional<TextureStore> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCall> calls;
};

} // namespace Quorin
