#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Quorin {

/// The part of the screen that may be drawn on and pointed at.
struct ClipRegion {
    Rect Inside;
    std::optional<Rect> Hole;

    bool operator==(const ClipRegion&) const = default;
    bool Contains(Vector2 point) const { return Inside.Contains(point) && !(Hole && Hole->Contains(point)); }
};

/// One frame as batches of triangles in screen pixels, ready for a renderer or for a test to look at.
struct DrawList {
    enum class Look { Plain, Grey, Silhouette };

    struct Vertex {
        Vector2 Position;
        /// From 0 to 1 across the texture, from its top left corner.
        Vector2 TextureCoordinate;
        /// Premultiplied. An alpha of 0 therefore adds light, in the same batch as everything else.
        std::uint8_t Rgba[4];

        bool operator==(const Vertex& other) const {
            return Position == other.Position && TextureCoordinate == other.TextureCoordinate &&
                   std::equal(Rgba, Rgba + 4, other.Rgba);
        }
    };

    /// What triangles must share to be drawn in one call.
    struct State {
        /// None for plain colour.
        TextureRef Texture;
        DrawList::Look Look = Look::Plain;
        /// How many times the texture is halved, for pictures drawn far below their size.
        int Reduction = 0;
        /// Nothing shows through, so the renderer need not blend.
        bool Opaque = false;
        ClipRegion Clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        DrawList::State State;
        /// The indices of a batch count from its first vertex.
        int FirstVertex = 0;
        int VertexCount = 0;
        int FirstIndex = 0;
        int IndexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// A rectangle of whole screen pixels that a batch paints opaque, so that nothing drawn before it shows there.
    struct Cover {
        int Batch = 0;
        Rect Area;
    };

    /// Four corners in the screen's pixels, in order around it.
    using Quadrilateral = std::array<Vector2, 4>;

    /// A quadrilateral, turned or not, that a batch paints opaque: the middle of a figure's part.
    struct Core {
        int Batch = 0;
        Quadrilateral Corners;
    };

    Color Background = Color::Black;
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Batch> Batches;
    /// The first this many batches show what seldom changes, such as a backdrop and the ground, so a renderer may keep
    /// them composed in a picture of their own and draw only that while they stay the same. No later batch continues
    /// them.
    int StillBatches = 0;
    /// The larger of them, in the order drawn.
    std::vector<Cover> Covers;
    /// In the order drawn, so that a renderer may leave out what they hide of a picture drawn before them.
    std::vector<Core> Cores;

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
        StillBatches = 0;
        Covers.clear();
        Cores.clear();
    }
};

} // namespace Quorin
