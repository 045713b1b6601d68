#pragma once

// Private to the window sources.

#include <SDL.h>

#include <memory>
#include <span>

#include "engine/render/Geometry.h"

namespace Quorin {

/// Copies the composed ground with a soft picture laid over it, both sampled by the nearest texel, in one pass that
/// writes each pixel once: a driver without a graphics card would otherwise copy the ground and then read it back to
/// blend the picture over it, paying for those pixels twice. SDL's renderer has no such pass, so this one talks to
/// OpenGL beside it and leaves every state it touches as it found it.
class LitCopy {
public:
    /// The picture laid over the ground, as its texture coordinates follow the screen's pixels (from the top left)
    /// without turning: u = Scale.x * x + Offset.x, v = Scale.y * y + Offset.y, with an offset for each copy of it.
    struct Light {
        SDL_Texture* Texture = nullptr;
        Vector2 Scale;
        /// Premultiplied, as the picture's vertices have it.
        float Tint[4] = {1, 1, 1, 1};
    };
    /// In whole pixels from the top left, and the offset of the copy of the light there.
    struct Area {
        SDL_Rect Pixels;
        Vector2 Offset;
    };

    explicit LitCopy(SDL_Renderer& renderer);
    LitCopy(const LitCopy&) = delete;
    LitCopy& operator=(const LitCopy&) = delete;
    ~LitCopy();

    /// Draws each area of a window of `size`. Both textures must already sample by the nearest texel. False where the
    /// driver cannot take the pass: what it drew must then be drawn again.
    bool Draw(SDL_Texture* ground, const Light& light, Vector2 size, std::span<const Area> areas);

private:
    struct Gl;
    bool Start();

    SDL_Renderer& renderer;
    std::unique_ptr<Gl> gl;
    bool failed = false;
};

} // namespace Quorin
