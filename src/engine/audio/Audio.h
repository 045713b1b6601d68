#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Mixer;

/// One music channel and any number of overlapping effects. Without a device it behaves the same, in silence.
/// A null clip is ignored everywhere, so the result of a failed load can be passed straight in.
class Audio : public SingleInstance<Audio> {
public:
    enum class Output { Device, None };

    explicit Audio(Output output);
    ~Audio();

    bool HasDevice() const { return mixer != nullptr; }

    /// From the start, even if it is the tune now playing.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop = true);
    void StopMusic();
    /// The tune last started; null once it was stopped.
    const std::shared_ptr<const AudioClip>& Music() const { return music; }

    void PlayEffect(const std::shared_ptr<const AudioClip>& clip);

    /// Volumes run from 0 to 1, and reach what is already playing.
    float MusicVolume() const { return musicVolume; }
    float EffectVolume() const { return effectVolume; }
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    /// Every tune and effect as it starts, heard or not.
    Event<const AudioClip&> Started;

private:
    std::unique_ptr<Mixer> mixer;
    std::shared_ptr<const AudioClip> music;
    float musicVolume = 1;
    float effectVolume = 1;
};

} // namespace Quorin
