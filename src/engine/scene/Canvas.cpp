/*
 * Sizes and scales a screen canvas to cover the screen, at creation and after each resize; a world
 * canvas is scaled once and left alone.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Quorin {

void Canvas::SetMatch(Match side) {
    match = side;
    if (IsOnScreen()) FitScreen();
}

float Canvas::ScaleFactor() const {
    const Vector2 screen = Scene::Instance().ScreenSize();
    const float byWidth = screen.x / ReferenceSize.x;
    const float byHeight = screen.y / ReferenceSize.y;
    // A screen of 2560 by 1080 gives 1.33 and 1: with no match the smaller wins, and FitScreen
    // makes the node 2560 by 1080 units.
    return !match ? std::min(byWidth, byHeight) : *match == Match::Width ? byWidth : byHeight;
}

void Canvas::OnCreate() {
    if (!IsOnScreen()) return GetNode().SetScale(GetNode().Scale() / PixelsPerWorldUnit);
    Listen(Scene::Instance().Resized, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::FitScreen() {
    const Vector2 screen = Scene::Instance().ScreenSize();
    GetNode().SetSize(screen / ScaleFactor());
    GetNode().SetScale(ScaleFactor());
    GetNode().SetPosition(screen / 2);
}

} // namespace Quorin
