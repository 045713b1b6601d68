#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

/// The label of a building of the home base. Every `MonoEvent` at or below its node lights and enters the building.
class SceneTitle final : public Behaviour {
public:
    /// The building's highlight. Optional, as are the last three.
    Image* LightImage = nullptr;
    Text* SceneNameTxt = nullptr;
    Node* TitleObj = nullptr;
    Node* BlackBgObj = nullptr;
    Node* LockObj = nullptr;
    Node* UnlockTips = nullptr;

    SceneNameEnum sceneName = SceneNameEnum::Officer;
    std::function<void(SceneNameEnum)> Action_OnClick;

    void SetLightImg(Image& image);
    /// Lights the building or not, and writes its name.
    void SetShow(bool show);
    bool IsLocked() const { return isLock; }
    void SetLock(bool locked);
    void ShowUnlockTips(bool show);

private:
    void OnCreate() override;
    void WriteName();

    bool isLock = false;
};

/// The label alone. A layout of the home screen's own may wrap it together with the building's picture.
Node& SceneTitleLayout(SceneTitle& view);

} // namespace Quorin
