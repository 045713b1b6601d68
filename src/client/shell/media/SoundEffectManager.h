#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

struct AudioClip;

/// Plays short sounds, each on a voice of the engine's that frees itself. One that cannot be loaded is not played.
class SoundEffectManager final : public Behaviour, public SingleInstance<SoundEffectManager> {
public:
    void PlayUISoundEffect(const std::string& name) { PlayEventSound("UI/" + name); }
    void PlayEventSound(const std::string& name);
    void PlaySoundEffect(const std::shared_ptr<const AudioClip>& clip);
    /// Also of those that are playing.
    void ControlSoundVolume(float volume);

private:
    /// Gives the buttons that exist by now their click.
    void OnStart() override;
};

} // namespace Quorin
