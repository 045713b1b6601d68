/*
 * Converts between world, map and screen positions, and lets the player drag and zoom the backdrop
 * together with the board. `StartDraggingMap` and `StartScaling` note the position or scale that
 * the later calls of the gesture build on, so they must come first. Both gestures end in
 * `AdjustOffset`, which keeps the backdrop over the view.
 */
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapGroundLayer.h"
#include "client/battle/stage/MapTile.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

constexpr float MaxZoom = 2;

/// Keeps a backdrop over the view, when `slack` is the view's length less the backdrop's.
float ClampToCover(float position, float slack) {
    // Expects a slack of zero or less. A view of 16 and a backdrop of 20 give -4, so the position
    // may run from -2 to 2.
    return position < slack / 2 ? slack / 2 : position > -slack / 2 ? -slack / 2 : position;
}

} // namespace

Vector2 BattleStage::WorldPos2MapPos(float x, float y) const {
    return MapRoot->LocalToWorld().Inverse()({x, y});
}

Vector2 BattleStage::MapPos2WorldPos(float x, float y) const {
    return MapRoot->LocalToWorld()({x, y});
}

Vector2 BattleStage::GetGridWorldCenterPos(int x, int y) const {
    const MapTile* tile = GetMapTileAt(x, y);
    return tile ? tile->GetNode().LocalToWorld()({0.5f, 0.5f}) : Vector2();
}

Vector2 BattleStage::GetGridScreenCenterPos(int x, int y) const {
    // Tested here because the zero returned for a missing tile would otherwise be converted into a
    // real point on the screen.
    return Tiles.Contains(x, y) ? Scene::Instance().GetCamera().WorldToScreen(GetGridWorldCenterPos(x, y)) : Vector2();
}

Vector2 BattleStage::SceneWorldSize() const {
    return Scene::Instance().GetCamera().VisibleWorld().Size();
}

void BattleStage::OnLateUpdate(float) {
    FitGround();
    ArrangeLabels();
}

Rect BattleStage::VisibleBoard() const {
    if (!running) return {};
    const Rect cells{{0, 0}, {static_cast<float>(Tiles.Width()), static_cast<float>(Tiles.Height())}};
    return MapRoot->LocalToScreen().Bounds(cells).Intersection({{0, 0}, Scene::Instance().ScreenSize()});
}

void BattleStage::FitGround() {
    const Vector2 view = SceneWorldSize();
    // Takes the camera to look at the world's origin: a view of 16 by 9 has its top left corner at
    // (-8, 4.5).
    MapGround->GetNode().SetPosition({-view.x / 2, view.y / 2});
    MapGround->GetNode().SetScale(view);
}

void BattleStage::StartDraggingMap(float, float) {
    fromPos = SceneOffset->Position();
}

void BattleStage::DraggingMap(float fx, float fy, float tx, float ty) {
    SceneOffset->SetPosition(fromPos + Vector2{tx - fx, ty - fy});
    AdjustOffset();
}

void BattleStage::StartScaling() {
    fromScale = SceneOffset->Scale().x;
}

void BattleStage::Scaling(float scale, float cx, float cy) {
    const float target = fromScale * scale;
    const Vector2 view = SceneWorldSize();
    // A scale out of range is refused, not clamped, so the last accepted one stays. With a view of
    // 16 by 9 and a backdrop of 20 by 10 the least is 0.9, the larger of 0.8 and 0.9.
    if (target > MaxZoom || target < std::max(view.x / SceneBgSize.x, view.y / SceneBgSize.y)) return;

    // Must be read before the scale changes. Going from 1 to 1.5 about an offset at 0 carries a
    // point from 4 to 6, and the next steps move the offset by -2 to bring it back under the
    // fingers.
    const Vector2 pinched = WorldPos2MapPos(cx, cy);
    SceneOffset->SetScale(target);
    SceneOffset->SetPosition(SceneOffset->Position() + Vector2{cx, cy} - MapPos2WorldPos(pinched.x, pinched.y));
    AdjustOffset();
}

void BattleStage::AdjustOffset() {
    const float scale = SceneOffset->Scale().x;
    SceneOffset->SetScale(scale);
    const Vector2 slack = SceneWorldSize() - SceneBgSize * scale;
    const Vector2 position = SceneOffset->Position();
    SceneOffset->SetPosition({ClampToCover(position.x, slack.x), ClampToCover(position.y, slack.y)});
}

} // namespace Quorin
