/*
 * Stores the player's settings in one record file and puts them into effect. `Sync` describes the
 * record for reading and writing alike. The methods that apply a setting first make this record
 * the driver's current one, then pass the values on to the sound, the language, the stage or the
 * window. Changing a field alone has no effect until one of them runs.
 */
#include "client/shell/app/SettingInfo.h"

#include "client/battle/playback/MapAniPlayer.h"
#include "client/battle/stage/BattleStage.h"
#include "client/shell/app/GameDriver.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/SoundEffectManager.h"
#include "engine/application/Application.h"
#include "engine/system/System.h"
#include "engine/window/Window.h"
#include "framework/Assert.h"
#include "framework/Files.h"
#include "framework/GameVersion.h"
#include "framework/Log.h"
#include "framework/bytes/RecordFile.h"

namespace Quorin {
namespace {

constexpr char FileName[] = "setting";

} // namespace

std::filesystem::path SettingInfo::SavePath() {
    return System::Instance().DataFolder / "data";
}

std::shared_ptr<SettingInfo> SettingInfo::LoadSetting() {
    return RecordFile::LoadOrCreate<SettingInfo>(SavePath() / FileName, "the settings are reset");
}

void SettingInfo::SaveSetting() const {
    RecordFile::Save(SavePath() / FileName, *this);
}

// Goes through an `int` without a range check, so a number that is no value of the enum survives
// loading. Whoever uses the field has to deal with it.
template <class Enum>
void SettingInfo::SyncAsInt(Enum& field) {
    int value = static_cast<int>(field);
    SyncInt(value);
    field = static_cast<Enum>(value);
}

// The order of these calls is the layout of the file in both directions. Swapping two of them or
// putting one in between would misread records already stored.
void SettingInfo::Sync() {
    BeginSync();
    std::string version = IsWrite() ? GameVersion::CurBuildVer : "";
    SyncString(version);
    // Stands before the other fields, so a record of another build version is refused before any
    // setting has been read from it.
    FC::Assert(GameVersion::SameBuildVersion(version), "not same build version");
    SyncBool(AutoSortBattleCards);
    SyncFloat(MusicVolume);
    SyncBool(MusicOff);
    SyncFloat(SoundVolume);
    SyncBool(SoundOff);
    SyncAsInt(Language);
    SyncAsInt(ScreenMode);
    SyncListString(GameTips);
    SyncBool(BeforeBeginGame);
    SyncBool(PlayBattleAni);
    SyncBool(HasActiveSelectLanguage);
    EndSync();
}

void SettingInfo::MakeCurrent() {
    GameDriver::Instance().SettingInfo = shared_from_this();
}

void SettingInfo::ApplySettings() {
    SetMusicAndSound();
    SetLanguage();
    SetPlayBattleAni();
}

void SettingInfo::SetMusicAndSound() {
    MakeCurrent();
    // Switching the music off sends a volume of 0 but leaves `MusicVolume` alone, so switching it
    // on again brings back the old level.
    MusicManager::Instance().ControlMusicVolume(AudibleMusicVolume());
    SoundEffectManager::Instance().ControlSoundVolume(AudibleSoundVolume());
}

void SettingInfo::SetLanguage() {
    MakeCurrent();
    System::Instance().SetCurrentLanguage(Enums::GameLanguageToString(Language));
}

void SettingInfo::SetPlayBattleAni() {
    MakeCurrent();
    // Without a stage there is nothing to tell, and the setting just stays in the record.
    if (BattleStage* stage = GameDriver::Instance().BattleStage) stage->AniPlayer->PlayBattleAni = PlayBattleAni;
}

void SettingInfo::SetScreenResolution() {
    MakeCurrent();
    Application& application = Application::Instance();
    // A stored window of 2560 by 1440 on a display of 1920 by 1080 ends here. Since the
    // replacement is saved, the old choice does not return on a larger display. The full-screen
    // forms have size zero and never fail this test.
    if (!Enums::IsValid(ScreenMode, Window::Instance().DisplaySize())) {
        application.SetWindowMode(WindowMode::ExclusiveFullScreen);
        ScreenMode = ScreenForm::ExclusiveFullScreen;
        SaveSetting();
    } else if (ScreenMode == ScreenForm::ExclusiveFullScreen) {
        application.SetWindowMode(WindowMode::ExclusiveFullScreen);
    } else if (ScreenMode == ScreenForm::FullScreenWindow) {
        application.SetWindowMode(WindowMode::Borderless);
    } else {
        application.SetWindowMode(WindowMode::Windowed, Enums::ScreenFormToRS(ScreenMode));
    }
}

} // namespace Quorin
