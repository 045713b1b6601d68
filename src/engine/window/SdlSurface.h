#pragma once

// Private to the window sources.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"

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
    struct Destroyer {
        void operator()(SDL_Window* object) const { SDL_DestroyWindow(object); }
        void operator()(SDL_Renderer* object) const { SDL_DestroyRenderer(object); }
        void operator()(SDL_Texture* object) const { SDL_DestroyTexture(object); }
    };
    struct Upload {
        std::weak_ptr<const Texture> Source;
        std::unique_ptr<SDL_Texture, Destroyer> Copy;
    };

    void Render(const DrawList& frame);
    void RenderBatch(const DrawList& frame, const DrawList::Batch& batch, float screenHeight);
    SDL_Texture* Uploaded(const DrawList::State& state);

    Video video;
    std::unique_ptr<SDL_Window, Destroyer> window;
    std::unique_ptr<SDL_Renderer, Destroyer> renderer;
    std::map<std::tuple<const Texture*, DrawList::Look, int>, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
};

} // namespace Quorin
