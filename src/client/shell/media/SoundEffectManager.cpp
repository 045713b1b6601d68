/*
 * Loads sounds by name and plays them on arrival, with this manager as the owner of the loads, and
 * gives buttons their click sound at the start.
 */
#include "client/shell/media/SoundEffectManager.h"

#include "client/shell/View.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/views/UIManager.h"
#include "engine/audio/Audio.h"

namespace Quorin {

void SoundEffectManager::OnStart() {
    for (Button* button : UIManager::Instance().GetNode().GetAllInChildren<Button>(true))
        AddClickOp(*button, [this] { PlayUISoundEffect("CommonButton"); });
    ControlSoundVolume(UIExt::Settings().AudibleSoundVolume());
}

// Folders are added in two steps: `PlayUISoundEffect` turns "CommonButton" into "UI/CommonButton",
// and this makes "Sound/UI/CommonButton".
void SoundEffectManager::PlayEventSound(const std::string& name) {
    const auto arrive = [this](const Assets::Ref<AudioClip>& clip) {
        PlaySoundEffect(clip);
        // This owner lives as long as the program, and would otherwise hold one more handle for every sound.
        ResMgr::ReleaseAssets(this);
    };
    ResMgr::Load<AudioClip>("Sound/" + name, arrive, *this);
}

void SoundEffectManager::PlaySoundEffect(const std::shared_ptr<const AudioClip>& clip) {
    Audio::Instance().PlayEffect(clip);
}

void SoundEffectManager::ControlSoundVolume(float volume) {
    Audio::Instance().SetEffectVolume(volume);
}

} // namespace Quorin
