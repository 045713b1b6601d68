#pragma once

#include <filesystem>

#include "client/shell/app/GameLanguage.h"
#include "client/shell/app/ScreenForm.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// The player's settings, which are kept apart from the save slots. `UIExt::Settings` gives the current ones.
/// They reach the file only through `SaveSetting`.
class SettingInfo final : public SerializableData, public std::enable_shared_from_this<SettingInfo> {
public:
    bool AutoSortBattleCards = true;
    float MusicVolume = 0.5f;
    bool MusicOff = false;
    float SoundVolume = 0.3f;
    bool SoundOff = false;
    /// The tips that are never to be shown again.
    std::vector<std::string> GameTips;
    /// The start screen's notice is still to be shown.
    bool BeforeBeginGame = true;
    bool PlayBattleAni = true;
    /// Otherwise the language follows the system's.
    bool HasActiveSelectLanguage = false;
    GameLanguage Language = GameLanguage::SimplifiedChinese;
    ScreenForm ScreenMode = ScreenForm::ExclusiveFullScreen;

    static std::filesystem::path SavePath();
    /// Defaults, which it also saves, when the file is missing, broken or of another build version.
    static std::shared_ptr<SettingInfo> LoadSetting();
    void SaveSetting() const;

    float AudibleMusicVolume() const { return MusicOff ? 0 : MusicVolume; }
    float AudibleSoundVolume() const { return SoundOff ? 0 : SoundVolume; }

    // Each of these first makes this record, which a `shared_ptr` must hold, the current one.
    /// The three below.
    void ApplySettings();
    void SetMusicAndSound();
    void SetLanguage();
    void SetPlayBattleAni();
    /// A form that does not fit the display is replaced by full screen, and saved.
    void SetScreenResolution();

protected:
    void Sync() override;

private:
    void MakeCurrent();
    /// Unlike `SyncEnum`, it stops at the end of an older record.
    template <class Enum>
    void SyncAsInt(Enum& field);
};

} // namespace Quorin
