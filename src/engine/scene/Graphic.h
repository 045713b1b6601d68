#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Painter;

/// A behaviour that draws, on a canvas or in the world alike. A node's graphics lie behind those of its children.
class Graphic : public Behaviour {
public:
    Quorin::Color Color;
    /// Laid over its shape, as strongly as the alpha says.
    Quorin::Color Flash = Quorin::Color::Clear;
    bool Grey = false;
    /// Adds light instead of covering what lies behind.
    bool Additive = false;
    /// On a canvas: whether the pointer stops here, however transparent it is.
    bool CatchesPointer = true;

    /// `rect` is the node's. The painter carries the node's transform and all of the above but `Color`.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    /// In the node's coordinates.
    virtual bool IsHit(Vector2 point, const Rect& rect) const { return rect.Contains(point); }
};

} // namespace Quorin
