#pragma once

// Private to the window sources.

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/window/LitCopy.h"
#include "engine/window/TextureStore.h"
#include "engine/window/Window.h"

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
    DrawStats LastDrawn() const { return stats; }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };
    /// Neighbouring batches that have come to share a texture. Its indices count from its first vertex.
    struct DrawCall {
        SDL_Texture* Texture;
        bool Opaque;
        /// Each of its batches is a soft picture or lays texels on pixels one for one: then the nearest texel gives
        /// what filtering would, or within a step of it, for less.
        bool Nearest;
        /// The batch's own, or with a hole where a later batch covers what it would draw.
        ClipRegion Clip;
        int FirstVertex;
        int FirstIndex;
        int VertexCount = 0;
        int IndexCount = 0;
        /// Around its vertices, so that a piece of its region that lies beside them costs no call.
        Rect Bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    };

    /// The still batches of the last frame, as they were drawn, and once they have held still, what they compose.
    struct StillLayer {
        SdlOwned<SDL_Texture> Target;
        bool Composed = false;
        /// Since the layer was last drawn or composed.
        int FramesUnused = 0;
        Vector2 Size;
        Color Background;
        std::vector<DrawList::Batch> Batches;
        std::vector<DrawList::Vertex> Vertices;
        std::vector<int> Indices;

        bool Matches(const DrawList& frame, Vector2 size) const;
        void Keep(const DrawList& frame, Vector2 size);
    };

    /// A batch laid over the composed ground in the pass that copies it: one picture, in copies apart.
    struct Overlay {
        LitCopy::Light Light;
        struct Copy {
            Vector2 Offset;
            /// Around its vertices, and then in whole pixels.
            Rect Area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
        };
        std::vector<Copy> Copies;
        SDL_Color Colour;
    };
    /// A run of squares of a row, taken or not by what lies between the ground and the light over it.
    struct Zone {
        Rect Area;
        bool Taken;
    };
    /// Neighbouring rows of squares that are alike, between two heights on the screen.
    struct ZoneBand {
        float Low;
        float High;
        std::vector<Zone> Runs;
    };
    /// Rectangles of whole pixels, with texture coordinates that follow them.
    struct Quads {
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;

        void Clear() {
            Vertices.clear();
            Indices.clear();
        }
    };

    void Render(const DrawList& frame);
    /// The last single opaque picture over the whole screen, before which nothing shows, nor the clearing.
    std::optional<std::size_t> FirstSeen(const DrawList& frame, Vector2 size);
    bool ComposeStill(const DrawList& frame, Vector2 size);
    /// The rectangles that batches from `begin` on are sure to paint opaque.
    void FindCovers(const DrawList& frame, std::size_t begin);
    /// The composed ground, but for what the covers and the figures' opaque middles hide, with a soft light laid over
    /// it where it can be. The light's batch, if it was: what comes between is to be drawn next, then the light over it
    /// (`DrawOverZones`).
    std::optional<std::size_t> CopyStill(const DrawList& frame, Vector2 size);
    std::optional<Overlay> OverlayOf(const DrawList& frame, std::size_t index, Vector2 size);
    /// Upright rectangles of whole pixels inside the `most` largest of the opaque middles that the batches after
    /// `index` paint, of `least` pixels or more, where those batches can be drawn: pieces around them meet along whole
    /// pixels, without a crack.
    std::vector<Rect> CoreCuts(const DrawList& frame, std::size_t index, std::size_t most, float least);
    /// By rows of squares, those that the batches from `begin` to `end` may draw on.
    static std::vector<ZoneBand> ZonesOf(const DrawList& frame, std::size_t begin, std::size_t end, Vector2 size);
    static void AddQuad(Quads& quads, const SDL_Rect& area, Vector2 scale, Vector2 offset, SDL_Color colour);
    void DrawQuads(SDL_Texture* texture, const Quads& quads);
    /// The light over what lies between it and the ground.
    void DrawOverZones();
    void Clear(Color background, Vector2 size);
    /// The picture over the whole screen at `index`, less what the figures drawn over it paint opaque, into `cut`.
    void CutBackdrop(const DrawList& frame, std::size_t index);
    void DrawBatches(const DrawList& frame, std::size_t begin, std::size_t end, float screenHeight);
    void Gather(const DrawList::State& state, std::span<const DrawList::Vertex> batchVertices,
                std::span<const int> batchIndices, float screenHeight, const ClipRegion& clip);
    void Submit(const DrawCall& call, float screenHeight);
    /// Sends what is queued first where it changes.
    void SetSampling(SDL_Texture* texture, SDL_ScaleMode mode);

    Video video;
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> renderer;
    std::optional<TextureStore> textures;
    std::optional<LitCopy> litCopy;
    /// The pieces of the composed ground copied plainly, those under what lies between it and the light among them.
    Quads groundCopies;
    Quads lightInZones;
    SDL_Texture* zoneLight = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCall> calls;
    /// Of the frame being drawn.
    std::vector<DrawList::Cover> covers;
    /// A batch drawn with other triangles than listed, as the backdrop with holes; none where `Batch` is past them all.
    struct {
        std::size_t Batch = SIZE_MAX;
        std::vector<DrawList::Vertex> Vertices;
        std::vector<int> Indices;
    } cut;
    StillLayer still;
    DrawStats stats;
};

} // namespace Quorin
