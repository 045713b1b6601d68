#pragma once

#include <vector>

#include "client/shell/views/UIContent.h"
#include "client/widgets/tips/PointerToFloatingWindow.h"
#include "data/Enums.h"
#include "engine/animation/Tween.h"

namespace Quorin {

class Dbase;
class GeneralFrame;
class SceneTitle;

/// The home base, where every run begins and ends.
class MainScene final : public UIContent {
public:
    std::vector<SceneTitle*> SceneTitles;
    GeneralFrame* Frame = nullptr;
    /// The scenery before and after the last battle is won.
    Image *SkyBeforeImg = nullptr, *SkyAfterImg = nullptr, *DragonBeforeImg = nullptr, *DragonAfterImg = nullptr,
          *DragonBeforeLightImg = nullptr, *DragonAfterLightImg = nullptr, *LightBefore = nullptr,
          *LightAfter = nullptr;
    Button* BtnEnterBattle = nullptr;
    /// The highlight with which the tutorial points at the dragon.
    Image* DragonImg = nullptr;
    /// The days of a hard-core profile.
    Text *LeftTimeTxt = nullptr, *PassTimeTxt = nullptr;
    Node* EffectTimeInfoObj = nullptr;
    Tween Handle;

    /// Opens the view and enters it.
    static void Open();
    /// What opens a building.
    static Action Action_EnterSubScene(SceneNameEnum building);

    std::string ToModuleName() const override { return "Player"; }
    void EnterScene();
    void EnterSubScene(SceneNameEnum building);
    void RefreshBuilding();
    void UnLockBuilding(const Dbase*) { RefreshBuilding(); }
    void EnterBattle();
    void ExitScene();
    void DragonImageTwinkle(bool start);

private:
    void OnCreate() override;
    void Init();
    void RefreshScenery();
    void RefreshDays();
    void EnterAdjustTeam();
    void ShowDragon();
    void HideDragon();

    bool init = false;
    /// A run is being started.
    bool banOp = false;
};

class MainSceneTimeTips final : public PointerToFloatingWindow {
public:
    std::string FloatingTip() const override { return "GameTimePassTipsInfo"; }
};

Node& MainSceneLayout(MainScene& view);

} // namespace Quorin
