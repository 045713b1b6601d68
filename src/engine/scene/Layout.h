#pragma once

#include <limits>
#include <optional>

#include "engine/render/Geometry.h"

namespace Quorin {

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// `Start` is the left or the top. Along a row or a column, `Stretch` spreads the children apart.
enum class Alignment { Start, Center, End, Stretch };

/// The part of any spare room that is left on the side of the start.
constexpr float ShareBefore(Alignment alignment) {
    return alignment == Alignment::Center ? 0.5f : alignment == Alignment::End ? 1.0f : 0.0f;
}

enum class Flow {
    /// Children go where their anchors put them.
    None,
    Row,
    Column,
    /// Rows of equal cells.
    Grid,
    /// Children lie on top of each other.
    Stack,
};

/// How a node places those of its children that are active and not floating.
struct Arrangement {
    Quorin::Flow Flow = Flow::None;
    Insets Padding;
    Vector2 Gap;
    Alignment AlignX = Alignment::Center;
    Alignment AlignY = Alignment::Center;
    /// Of a grid. 0: as many as fit.
    int Columns = 0;
};

/// How large a node wants to be.
struct Sizing {
    /// None: fit the content. Between two different anchors it is added to their distance instead.
    std::optional<float> Width;
    std::optional<float> Height;
    /// Bounds on fitting the content.
    Vector2 Min;
    Vector2 Max{Unbounded, Unbounded};
    /// The node's share of the room that its fixed siblings leave along a row or a column.
    float Grow = 0;
    /// Replaces the parent's alignment across a row or a column, and both ways in a grid or a stack.
    std::optional<Alignment> AlignSelf;
    /// Placed by its anchors whatever the parent's flow, and not counted in the parent's size.
    bool Floating = false;

    const std::optional<float>& Along(int axis) const { return axis == 0 ? Width : Height; }
};

} // namespace Quorin
