/*
 * Turns each change of a control into a setting that is applied and saved at once, and offers the
 * ways out of a run, the account and the game. EnterSetting clones the live settings into
 * tempSettings; the handlers write to that object, call its matching Set method and then save it.
 * Refresh goes the other way, from the settings to the controls, and can thereby run the same
 * handlers. EnterSetting also decides, once per visit, whether giving up is possible.
 */
#include "client/screens/codex/UISetting.h"

#include "client/account/AccountManager.h"
#include "client/account/PlatformMgr.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/View.h"
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/controls/Switches.h"
#include "data/ClientConfig.h"
#include "engine/application/Application.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/window/Window.h"
#include "framework/PlayerOpLog.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {

namespace {

/// Moving a slider switches its kind of sound back on.
void SetVolume(float& volume, bool& off, float value) {
    // A value equal to the stored one does not count as a move, so Refresh can put a muted slider
    // at its saved volume without ending the mute. With 0.5 stored and muted, 0.5 keeps the mute,
    // 0.6 ends it, and 0 never ends it.
    if (value > 0 && value != volume) off = false;
    volume = value;
}

void ShowSwitch(Button& button, bool off) {
    button.GetNode().Get<Image>()->SetSprite(off ? UISetting::Off : UISetting::On);
}

void CloseBattleStage() {
    if (UIViewManager::Ins().GetView(UIViewName::UIBattleStage)) BattleStage::Instance().CloseStage();
}

/// False when the display reports no size, so that the offered forms cannot be told.
bool HasDisplay() {
    const Vector2 display = Window::Instance().DisplaySize();
    return display.x > 0 && display.y > 0;
}

bool IsInRun() {
    // On the start screen the client still has the last profile, which the server has left.
    const auto start = UIViewManager::Ins().GetView(UIViewName::UIPlayerLogin);
    if (start && start->GetNode().IsActive()) return false;
    // A player without Info counts as outside a run.
    const Player* me = UIExt::Me();
    return me && me->Info;
}

} // namespace

void UISetting::OnCreate() {
    std::vector<std::string> languages;
    // SelectLanguage casts the chosen index straight to GameLanguage, so the rows of LanguageTable
    // must stand in the order of that enum.
    for (const LanguageRow& row : LanguageTable) languages.emplace_back(row.Key);
    LanDropdown->SetOptions(std::move(languages));
    SetAvalibleResolutions();

    // Connected only after both dropdowns have been given their options, so nothing raised by that
    // filling reaches the handlers.
    Listen(MusicSlider->Changed, &UISetting::MusicVolumeChange);
    Listen(SoundSlider->Changed, &UISetting::SoundVolumeChange);
    Listen(LanDropdown->Changed, &UISetting::SelectLanguage);
    Listen(ResDropdown->Changed, &UISetting::ChangeScreenForm);
    AddClickOp(*MusicSwitch, [this] { SwitchMusic(); });
    AddClickOp(*SoundSwitch, [this] { SwitchSound(); });
    AddClickOp(*GiveUpGameBtn, [this] { WetherGiveUpGame(); });
    AddClickOp(*YesBtn, [this] { GiveUpGame(); });
    AddClickOp(*NoBtn, [this] { ClosePopup(); });
    AddClickOp(*CloseBtn, [this] { Click_CloseBtn(); });
    AddClickOp(*ExitBtn, [this] { ExitGame(); });
    AddClickOp(*BackMainMuneBtn, [this] { EnterMainMune(); });
    AddClickOp(*ExitAccountBtn, [this] { ExitAccount(); });
    BattleAniSwitchBtn->Action_SwitchClicked = [this](bool on) { SwitchBattleAni(on); };

    const Platform platform = PlatformMgr::Instance().CurrentPlatform;
    // Both iPhone platforms lose the account exit, but only the Chinese one also loses the
    // language choice.
    if (platform == Platform::IphoneCN || platform == Platform::IphoneEn) UIExt::Hide(ExitAccountBtn);
    Listen(ClientConfig::Instance().LanguageChanged, &UISetting::OnLocalizeEvent);
    if (platform == Platform::IphoneCN) UIExt::Hide(LanguageObj);
}

SettingInfo& UISetting::TempSettings() {
    // Until EnterSetting has made a clone, this shares the live settings object, so a handler that
    // runs earlier still has something to write to.
    if (!tempSettings) tempSettings = UIExt::Settings().shared_from_this();
    return *tempSettings;
}

void UISetting::EnterSetting() {
    ClosePopup();
    // The clone has to be in place before Refresh, because the handlers that Refresh can set off
    // write to TempSettings().
    tempSettings = UIExt::Settings().Clone<SettingInfo>();
    tempSettings->SaveSetting();
    Refresh();
    exitGameEnable = IsInRun();
    GiveUpGameBtn->GetNode().Grey = !exitGameEnable;
}

void UISetting::Refresh() {
    const SettingInfo& settings = TempSettings();
    MusicSlider->SetValue(settings.MusicVolume);
    SoundSlider->SetValue(settings.SoundVolume);
    LanDropdown->SetValue(static_cast<int>(settings.Language));
    ResDropdown->SetValue(static_cast<int>(settings.ScreenMode));
    RefreshSwitches();
    BattleAniSwitchBtn->SwitchState(settings.PlayBattleAni, false);
    // Without an account id the text keeps what it showed before.
    if (const auto account = AccountManager::Instance().AccountID()) AccountText->SetText(*account);
}

void UISetting::RefreshSwitches() {
    ShowSwitch(*MusicSwitch, TempSettings().MusicOff);
    ShowSwitch(*SoundSwitch, TempSettings().SoundOff);
}

void UISetting::SetAvalibleResolutions() {
    // With no display size the dropdown keeps the options it has.
    if (!HasDisplay()) return;
    std::vector<std::string> labels;
    for (const ScreenForm form : Enums::ValidScreenForms(Window::Instance().DisplaySize()))
        labels.push_back(Enums::ScreenFormToString(form));
    ResDropdown->SetOptions(std::move(labels));
}

// The labels are made again for the new language, and then the current screen mode is selected
// among them.
void UISetting::OnLocalizeEvent() {
    if (!HasDisplay()) return;
    SetAvalibleResolutions();
    ResDropdown->SetValue(static_cast<int>(TempSettings().ScreenMode));
}

void UISetting::SaveSettings() {
    TempSettings().ApplySettings();
    TempSettings().SaveSetting();
}

void UISetting::MusicVolumeChange(float volume) {
    SetVolume(TempSettings().MusicVolume, TempSettings().MusicOff, volume);
    SetSound();
}

void UISetting::SoundVolumeChange(float volume) {
    SetVolume(TempSettings().SoundVolume, TempSettings().SoundOff, volume);
    SetSound();
}

// Flips only the mute and leaves the volume alone, so switching the music back on returns to the
// former level.
void UISetting::SwitchMusic() {
    TempSettings().MusicOff = !TempSettings().MusicOff;
    SetSound();
}

void UISetting::SwitchSound() {
    TempSettings().SoundOff = !TempSettings().SoundOff;
    SetSound();
}

// The common end of the volume and mute handlers. The switches are redrawn even after a slider
// move, since SetVolume may have ended a mute.
void UISetting::SetSound() {
    RefreshSwitches();
    TempSettings().SetMusicAndSound();
    TempSettings().SaveSetting();
}

void UISetting::SelectLanguage(int index) {
    SettingInfo& settings = TempSettings();
    settings.Language = static_cast<GameLanguage>(index);
    settings.HasActiveSelectLanguage = true;
    settings.SetLanguage();
    settings.SaveSetting();
}

void UISetting::ChangeScreenForm(int index) {
    ResDropdown->SetValue(index, false);
    TempSettings().ScreenMode = static_cast<ScreenForm>(index);
    TempSettings().SetScreenResolution();
    TempSettings().SaveSetting();
}

void UISetting::SwitchBattleAni(bool on) {
    TempSettings().PlayBattleAni = on;
    TempSettings().SetPlayBattleAni();
    TempSettings().SaveSetting();
}

void UISetting::WetherGiveUpGame() {
    // Uses the answer stored by EnterSetting, so a run that starts or ends while the screen is
    // open is not noticed until it is entered again.
    if (exitGameEnable)
        UIExt::Show(GiveUpPopupObj);
    else
        UIExt::TipPopup("FailOutsideGame");
}

void UISetting::ClosePopup() {
    UIExt::Hide(GiveUpPopupObj);
}

void UISetting::GiveUpGame() {
    // Nothing is closed until the reply arrives, and a refusal leaves the screens as they are. The
    // callbacks capture nothing from this view, so they do not depend on it still existing.
    TrialRequests::GiveUpGame([](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        UIExt::ShowTransit([] {
            PlayerOpLog::AddLog("giveup  game");
            UIViewManager::Ins().CloseAllUI();
            CloseBattleStage();
            MainScene::Open();
        });
    });
}

// Unlike GiveUpGame, this method sends no request to give up the run; it closes the stage and the
// views and opens the login screen.
void UISetting::EnterMainMune() {
    UIExt::ShowTransit([] {
        PlayerOpLog::AddLog(" EnterMainMune ");
        CloseBattleStage();
        UIViewManager::Ins().CloseAllUI();
        UIPlayerLogin::Open().EnterStartingUI(true);
    });
}

void UISetting::Click_CloseBtn() {
    // There is nothing to save on closing, as each handler has already saved its own change.
    UIExt::Hide(this);
}

void UISetting::ExitGame() {
    Application::Instance().Quit();
}

void UISetting::ExitAccount() {
    // Else the store's kept login would let the player straight back in at the next launch.
    if (const auto& sdk = PlatformMgr::Instance().SDKManager) sdk->Logout();
    AccountManager::Instance().ExitAccount({});
}

} // namespace Quorin
