/*
 * Fits the camera to the window and plays the hit shakes. The size is checked at start and after
 * each late update; a change sets the camera's height and tells the UI scaler whether the screen
 * is wide. The shakes are clips built once on creation, which has to come before the first hit.
 */
#include "client/shell/views/MainCamera.h"

#include "client/shell/views/UIManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

constexpr float Widescreen = 1.7777778f;
constexpr float ShakeTime = 0.5f;
constexpr float ShakeFps = 45;

/// Jolts of that reach, in world units, which die away.
Clip Shake(std::string name, float reach) {
    Curve<float> x, y;
    // 0.5 s at 45 frames is 22.5, so frames 0 to 22 get keys; the zero keys below bring the camera
    // to rest at 0.5 s.
    for (int frame = 0; static_cast<float>(frame) < ShakeTime * ShakeFps; ++frame) {
        const float time = static_cast<float>(frame) / ShakeFps;
        const float left = 1 - time / ShakeTime;
        x.push_back({time, reach * left * left * std::sin(static_cast<float>(frame) * 2.4f)});
        y.push_back({time, reach * left * left * std::sin(static_cast<float>(frame) * 1.7f)});
    }
    x.push_back({ShakeTime, 0});
    y.push_back({ShakeTime, 0});
    return Clip(std::move(name)).Key("", Clip::X, x).Key("", Clip::Y, y);
}

} // namespace

void MainCamera::OnCreate() {
    ani = &GetNode().Add<ClipPlayer>().Add(Shake("CameraShake", 0.07f)).Add(Shake("CameraShakeCrit", 0.16f));
}

/// Late, so that this rule overrides the coarser one of `UIManager`.
void MainCamera::OnLateUpdate(float) {
    if (!SameScreenSize()) AjustSize();
}

void MainCamera::ShakeCamera(bool crit) {
    ani->Play(crit ? "CameraShakeCrit" : "CameraShake");
}

void MainCamera::ResetPos() {
    GetNode().SetPosition({});
}

bool MainCamera::SameScreenSize() const {
    return Scene::Instance().ScreenSize() == seenSize;
}

void MainCamera::AjustSize() {
    seenSize = Scene::Instance().ScreenSize();
    const float aspect = seenSize.x / seenSize.y;
    const bool wider = aspect > Widescreen;
    // At 4:3 the half height grows to 5.4 * 1.778 / 1.333 = 7.2, which keeps the half width at
    // 9.6.
    Scene::Instance().GetCamera().HalfHeight = wider ? Size : Size * Widescreen / aspect;
    UIManager::Instance().AdJustScaler(wider);
}

} // namespace Quorin
