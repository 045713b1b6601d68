#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Quorin {

/// Records what a graphic draws. It arrives set up for the graphic's node; copy it to draw a part differently.
class Painter {
public:
    struct Vertex {
        Vector2 Position;
        /// In texels from the texture's top left corner.
        Vector2 Texel;
        Quorin::Color Color;
    };

    /// Four corners in the screen's pixels, in order around it.
    using Quadrilateral = DrawList::Quadrilateral;

    Painter(DrawList& list, const ClipRegion& clip) : Clip(clip), list(&list) {}

    /// From the coordinates given to the drawing calls to screen pixels.
    Affine Transform;
    /// How long a reference pixel is in those coordinates: 1 on a canvas, 0.01 in the world.
    float UnitsPerPixel = 1;
    Color Tint;
    /// Laid over the shape of what is drawn, as strongly as its alpha says.
    Color Flash = Color::Clear;
    bool Grey = false;
    /// Adds light instead of covering what lies behind.
    bool Additive = false;
    ClipRegion Clip;

    /// Without a texture the triangles are plain colour.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Stretches a region of a texture, given as in `Sprite::Region`, over `area`.
    void Quad(const Texture* texture, const Rect& region, const Rect& area, Color color = {});
    /// Draws only its outline where it has one.
    void Draw(const Sprite& sprite, const Rect& area, Color color = {}) { Draw(sprite, area, color, {}); }
    /// Leaves out what lies under each of `hidden`, which is painted opaque by what is drawn next with this clip.
    void Draw(const Sprite& sprite, const Rect& area, Color color, std::span<const Quadrilateral> hidden);
    /// Adds where drawing the sprite so would paint opaque, whatever lay beneath: inside its largest rectangles of
    /// opaque texels, less the rim that filtering reads, where that is not small.
    void AddOpaqueCores(const Sprite& sprite, const Rect& area, Color color, std::vector<Quadrilateral>& cores) const;
    void Fill(const Rect& area, Color color = {}) { Quad(nullptr, {}, area, color); }
    /// Notes that what was drawn last paints each of `cores` opaque, as `AddOpaqueCores` found them, so that a picture
    /// drawn before it may leave them out. Those that reach past the clip are not.
    void NoteCores(std::span<const Quadrilateral> cores);

private:
    /// Leaves out the cells of the texture that are clear.
    void QuadOfPieces(const Texture& texture, std::span<const Rect> pieces, const Rect& area, Color color);
    void Shape(const Texture* texture, int reduction, std::span<const Vertex> vertices, std::span<const int> indices);
    void Append(DrawList::State state, Color tint, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Notes the pixels that an upright quad just drawn paints opaque, where they are many.
    void NoteCover(const Texture* texture, const Rect& region, const Rect& area, Color color, int reduction);
    int ReductionFor(std::span<const Vertex> vertices, std::span<const int> indices) const;

    DrawList* list;
    /// The batch that the last shape drawn in its own look went into.
    int shaped = -1;
};

} // namespace Quorin
