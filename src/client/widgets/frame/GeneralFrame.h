#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class Dbase;

/// What surrounds every screen of the home base and of a run. Make it the screen's last child, before any popups.
class GeneralFrame final : public Behaviour {
public:
    /// The run's coins, the profile's three resources, or no bar.
    enum class CurrencyMode { InGame, Raise, Hide };

    /// What it covers along the top of the screen, and, with its confirm button, in the bottom right corner.
    static constexpr float TopHeight = 124;
    static constexpr Vector2 ConfirmCorner{348, 124};

    Button *ReturnBtn = nullptr, *ConfirmBtn = nullptr, *GalleryBtn = nullptr, *SettingBtn = nullptr,
           *ManualBtn = nullptr, *TaskBookBtn = nullptr, *SceneInfoBtn = nullptr, *CloseSceneInfoBtn = nullptr;
    Text *Medal = nullptr, *Cipee = nullptr, *Hiralion = nullptr, *AbyssCoin = nullptr, *ConfirmBtnText = nullptr,
         *SceneName = nullptr, *SceneInfoTxt = nullptr;
    Node *MedalObj = nullptr, *CipeeObj = nullptr, *HiralionObj = nullptr, *AbyssCoinObj = nullptr,
         *CurrencyInfo = nullptr, *LightAniObj = nullptr, *SceneInfoObj = nullptr, *ScnenInfoContentObj = nullptr;
    Image *Title = nullptr, *Mask = nullptr;

    /// Takes effect with the next `RefreshCurrency`.
    CurrencyMode Mode = CurrencyMode::InGame;
    Action Action_ClickConfirm;
    Action Action_ClickReturnBtn;

    /// Without `next` the confirm button keeps its label.
    void SetButtons(bool back, bool next, const std::string& nextText = "Confirm");
    void SetBtnInteractable(bool interactable);
    void GrayReturnBtn();
    /// A key of `titles` in art/interface/widgets.art.mjs. None hides the title for good.
    void ResetTitle(const std::optional<std::string>& title);
    void ShowMask(bool show);
    void AddTaskGuideTarget();

    /// Always from the profile in play, whichever run is set.
    void RefreshCurrency();
    const std::shared_ptr<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> run);

    /// The building that the info button explains; empty for none.
    void SetSceneInfo(const std::string& id);
    void ShowSceneInfo();
    void CloseScnenInfo();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLanguageChanged();
    void ShowTaskLight(bool lit);
    void ShowTaskButton(bool show);
    void WriteSceneInfo();

    std::shared_ptr<PlayerInfo> playerInfo;
    std::string curTitle;
    std::string sceneID;
};

/// Fills its parent.
Node& GeneralFrameLayout(GeneralFrame& view);

} // namespace Quorin
