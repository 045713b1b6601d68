#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class ClipPlayer;

/// Keeps a 16:9 area of the world in view on any screen, and shakes it for hits.
class MainCamera final : public Behaviour, public SingleInstance<MainCamera> {
public:
    /// Half the height of that area, in world units.
    static constexpr float Size = 5.4f;

    void ShakeCamera(bool crit);
    void ResetPos();
    bool SameScreenSize() const;

private:
    void OnCreate() override;
    void OnStart() override { AjustSize(); }
    void OnLateUpdate(float deltaTime) override;
    void AjustSize();

    ClipPlayer* ani = nullptr;
    Vector2 seenSize;
};

} // namespace Quorin
