#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class Dropdown;
class SettingInfo;
class Slider;
class SliderButton;

/// The settings, each applied and saved as it changes, and the ways out of a run and of the game.
class UISetting final : public UIContent {
public:
    static constexpr char On[] = "UI/Setting/On";
    static constexpr char Off[] = "UI/Setting/Off";

    Slider *MusicSlider = nullptr, *SoundSlider = nullptr;
    Button *MusicSwitch = nullptr, *SoundSwitch = nullptr;
    Dropdown *LanDropdown = nullptr, *ResDropdown = nullptr;
    SliderButton* BattleAniSwitchBtn = nullptr;
    Button *GiveUpGameBtn = nullptr, *YesBtn = nullptr, *NoBtn = nullptr, *CloseBtn = nullptr, *ExitBtn = nullptr,
           *BackMainMuneBtn = nullptr, *ExitAccountBtn = nullptr;
    Node *GiveUpPopupObj = nullptr, *LanguageObj = nullptr;
    Text* AccountText = nullptr;

    std::string ToModuleName() const override { return "Player"; }

    void EnterSetting();
    /// A control that changes here runs its handler, as if the player had changed it.
    void Refresh();
    void SetAvalibleResolutions();
    /// Applies all of them.
    void SaveSettings();

    void MusicVolumeChange(float volume);
    void SoundVolumeChange(float volume);
    void SwitchMusic();
    void SwitchSound();
    void SelectLanguage(int index);
    void ChangeScreenForm(int index);
    void SwitchBattleAni(bool on);

    void WetherGiveUpGame();
    void GiveUpGame();
    void ClosePopup();
    void Click_CloseBtn();
    void ExitGame();
    void EnterMainMune();
    void ExitAccount();

private:
    void OnCreate() override;
    void OnLocalizeEvent();
    SettingInfo& TempSettings();
    void RefreshSwitches();
    void SetSound();

    std::shared_ptr<SettingInfo> tempSettings;
    bool exitGameEnable = false;
};

Node& UISettingLayout(UISetting& view);

} // namespace Quorin
