#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Clock;
struct AudioClip;

/// The one tune at a time. Asking for the current one again does not restart it.
class MusicManager final : public Behaviour, public SingleInstance<MusicManager> {
public:
    explicit MusicManager(Clock& clock);

    void PlayLogin() { Switch(login); }
    /// The home base's.
    void PlayHall() { Switch(hall); }
    /// That of a run's screens.
    void PlayMain() { Switch(main); }
    void PlayBattleBoss() { Switch(battleBoss); }
    /// Any of the ordinary battle tunes, unless one of them is current.
    void PlayBattleClip();
    /// The tune stays the current one.
    void StopPlay();
    void ControlMusicVolume(float volume);

private:
    using ClipRef = std::shared_ptr<const AudioClip>;

    void OnStart() override;
    void OnPause(bool paused) override;
    void Switch(const ClipRef& clip);

    Clock& clock;
    std::vector<ClipRef> battleClip;
    ClipRef battleBoss, hall, login, main;
    ClipRef current;
};

} // namespace Quorin
