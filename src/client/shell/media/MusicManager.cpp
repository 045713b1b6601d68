/*
 * Loads its tunes at construction, then sends requests through `Switch`, which keeps the chosen
 * tune in `current` so that `OnPause` can play it again on return.
 */
#include "client/shell/media/MusicManager.h"

#include <algorithm>

#include "client/shell/app/SettingInfo.h"
#include "client/shell/views/UIExt.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "framework/Clock.h"

namespace Quorin {

MusicManager::MusicManager(Clock& clock)
    : clock(clock),
      battleClip(Assets::Instance().LoadAll<AudioClip>("BattleMusic")),
      battleBoss(Assets::Instance().Load<AudioClip>("Music/BattleBoss")),
      hall(Assets::Instance().Load<AudioClip>("Music/Hall")),
      login(Assets::Instance().Load<AudioClip>("Music/Login")),
      main(Assets::Instance().Load<AudioClip>("Music/Main")) {}

void MusicManager::OnStart() {
    ControlMusicVolume(UIExt::Settings().AudibleMusicVolume());
}

void MusicManager::OnPause(bool paused) {
    if (!paused) Audio::Instance().PlayMusic(current);
}

void MusicManager::PlayBattleClip() {
    // Leaving on an empty list also keeps the remainder below from dividing by zero.
    if (battleClip.empty() || std::ranges::count(battleClip, current) > 0) return;
    // With three clips, a seed of 7 picks index 1.
    Switch(battleClip[static_cast<std::size_t>(clock.NextSeed()) % battleClip.size()]);
}

void MusicManager::StopPlay() {
    Audio::Instance().StopMusic();
}

void MusicManager::ControlMusicVolume(float volume) {
    Audio::Instance().SetMusicVolume(volume);
}

// `current` is replaced before the comparison, which uses the old value that `std::exchange`
// returns.
void MusicManager::Switch(const ClipRef& clip) {
    if (std::exchange(current, clip) != clip) Audio::Instance().PlayMusic(clip);
}

} // namespace Quorin
