/*
 * Passes music, effects and volumes on to a mixer, and goes on without one when no output is
 * wanted or the mixer cannot be made. Clips still reach `Started` and volumes are still kept, so
 * callers need not know whether there is sound.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/Mixer.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

/// Volumes come from a file, so even NaN has to land in range.
float InRange(float volume) {
    // NaN fails the comparison and becomes 0, as a negative volume does; 1.7 becomes 1.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio::Audio(Output output) {
    if (output == Output::None) return;
    try {
        mixer = std::make_unique<Mixer>();
    } catch (const std::runtime_error& error) {
        Log::Info(fmt::format("playing without sound: {}", error.what()));
    }
}

Audio::~Audio() = default;

void Audio::PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop) {
    // A null clip leaves the music that is playing as it is.
    if (!clip) return;
    music = std::move(clip);
    if (mixer) mixer->PlayMusic(music->File, loop);
    Started(*music);
}

void Audio::StopMusic() {
    music.reset();
    if (mixer) mixer->StopMusic();
}

void Audio::PlayEffect(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    if (mixer) mixer->PlayEffect(clip->File);
    Started(*clip);
}

void Audio::SetMusicVolume(float volume) {
    musicVolume = InRange(volume);
    if (mixer) mixer->SetMusicVolume(musicVolume);
}

void Audio::SetEffectVolume(float volume) {
    effectVolume = InRange(volume);
    if (mixer) mixer->SetEffectVolume(effectVolume);
}

} // namespace Quorin
