/*
 * Brings the player from launch to the start screen. On creation it starts the base driver, loads
 * the settings and picks the language, then opens either the privacy view or the intro film, whose
 * end leads to the login view. Each update hands Escape to the platform's SDK and to the pop-ups,
 * and then ticks the SDK. The late update notes whether something holds the keyboard, and the next
 * update reads that note.
 */
#include "client/shell/app/CombatTestDriver.h"

#include <fmt/format.h>

#include "client/account/MiSDKMgr.h"
#include "client/account/PlatformMgr.h"
#include "client/screens/start/AvPlayer.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/View.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/input/EscapeCloses.h"
#include "data/ClientConfig.h"
#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/system/System.h"
#include "framework/GameVersion.h"
#include "framework/Log.h"

namespace Quorin {

void CombatTestDriver::OnCreate() {
    GameDriver::OnCreate();
    Listen(System::Instance().LanguageChanged, &CombatTestDriver::ReloadClientConfig);
    // Has to precede any use of the member `SettingInfo`, which is null until this has run.
    LoadSettings();
    // The first start opens the window that the settings name; later ones keep the last choice.
    if (!Application::Instance().WindowModeChosen()) SettingInfo->SetScreenResolution();
    Log::Info(fmt::format("Game Start. Current version {}", GameVersion::CurDevVer));
    if (System::Instance().Preferences.HasKey(MiSDKMgr::PrivacyKey))
        PlayIntro();
    else
        UIViewManager::Ins().OpenView(UIViewName::UIMiPrivacy);
}

void CombatTestDriver::OnStart() {
    SettingInfo->ApplySettings();
}

void CombatTestDriver::OnUpdate(float) {
    const auto& sdk = PlatformMgr::Instance().SDKManager;
    // The store's glue has no use for the key on the desktop, so it closes the top pop-up as well, unless a drop-down
    // or a text field that held the keyboard has taken it.
    if (Input::Instance().WasPressed(Key::Escape)) {
        if (sdk) sdk->PressEscape();
        if (!keyboardTaken) EscapeCloses::PressTopmost();
    }
    if (sdk) sdk->UpDate();
}

void CombatTestDriver::OnLateUpdate(float) {
    keyboardTaken = Input::Instance().Focused() != nullptr;
}

void CombatTestDriver::LoadSettings() {
    try {
        SettingInfo = SettingInfo::LoadSetting();
        // Without an explicit choice the stored language is ignored and worked out again at each
        // start, so it follows a change of the system's language.
        if (!SettingInfo->HasActiveSelectLanguage) {
            const bool chinese = LanguageManager::isChineseVersion();
            SettingInfo->Language = chinese ? GameLanguage::SimplifiedChinese : GameLanguage::English;
        }
        if (PlatformMgr::Instance().CurrentPlatform == Platform::IphoneCN)
            SettingInfo->Language = GameLanguage::SimplifiedChinese;
        UseLanguage();
    } catch (const std::exception& error) {
        Log::Info(fmt::format("{}\n", error.what()));
        SettingInfo = std::make_shared<Quorin::SettingInfo>();
        SettingInfo->SaveSetting();
        UseLanguage();
    }
}

void CombatTestDriver::UseLanguage() {
    // `at` throws for a stored number outside the table: 2 is already too large for two rows.
    // `LoadSettings` catches that and falls back to default settings.
    const LanguageRow& row = LanguageTable.at(static_cast<std::size_t>(SettingInfo->Language));
    ClientConfig::Instance().SetCurrentLanguage(row.LanguageName);
    System::Instance().SetCurrentLanguage(std::string(row.LanguageName));
}

void CombatTestDriver::ReloadClientConfig() {
    ClientConfig::Instance().SetCurrentLanguage(System::Instance().CurrentLanguage());
}

void CombatTestDriver::PlayIntro() {
    UIViewManager::Ins().OpenView<AvPlayer>(UIViewName::AvPlayer)->ActionPlayerDone = [] {
        UIExt::ShowTransit([] {
            // The login view opens before the film's view closes, so one of them is there
            // throughout.
            UIPlayerLogin::Open().EnterStartingUI(true);
            UIViewManager::Ins().CloseUIView(UIViewName::AvPlayer);
        });
    };
}

} // namespace Quorin
