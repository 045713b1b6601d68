/*
 * Maps world units to screen pixels, with the camera's node at the middle of the screen, and back.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Scene.h"

namespace Quorin {

Affine Camera::WorldToScreen() const {
    const Vector2 screen = Scene::Instance().ScreenSize();
    // With a HalfHeight of 5.4, a screen 1080 pixels high gives 100 pixels per world unit.
    const float zoom = screen.y / (2 * HalfHeight);
    return Affine::Of(screen / 2 - GetNode().WorldPosition() * zoom, 0, {zoom, zoom});
}

Rect Camera::VisibleWorld() const {
    return WorldToScreen().Inverse().Bounds({{}, Scene::Instance().ScreenSize()});
}

} // namespace Quorin
