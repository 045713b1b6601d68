#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Looks straight at the world from its node's position.
class Camera final : public Behaviour {
public:
    /// In world units.
    float HalfHeight = 5.4f;
    Color Background = Color::Black;

    Affine WorldToScreen() const;
    Vector2 WorldToScreen(Vector2 point) const { return WorldToScreen()(point); }
    Vector2 ScreenToWorld(Vector2 point) const { return WorldToScreen().Inverse()(point); }
    Rect VisibleWorld() const;
};

} // namespace Quorin
