#pragma once

#include "engine/scene/Graphic.h"

namespace Quorin {

/// Draws nothing, and catches the pointer all over its node's rectangle.
class HitArea final : public Graphic {
public:
    /// Reaches beyond a smaller rectangle, so that a finger finds small artwork.
    Vector2 MinSize;

    void Draw(Painter&, const Rect&) override {}
    bool IsHit(Vector2 point, const Rect& rect) const override {
        return rect.Union(Rect::Around(rect.Center(), MinSize)).Contains(point);
    }
};

} // namespace Quorin
