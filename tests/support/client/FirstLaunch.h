#pragma once

#include <functional>
#include <string_view>

#include "support/engine/EngineDriver.h"

namespace Quorin {

/// The way from the game's first start to a new slot, clicked on what the screen shows, as a new player takes it. Each
/// step waits for the screen that it needs, and throws if that never comes.
class FirstLaunch {
public:
    /// Hears of each click before it is made: what is clicked, and where on the screen.
    std::function<void(std::string_view what, Vector2 at)> Clicking;

    /// Agrees to what the game keeps.
    void Consent();
    /// To its end, and the start screen after.
    void WatchFilm();
    /// By its own button, once it has begun.
    void SkipFilm();
    /// Logs in at the game's own server, and opens the slots.
    void LogInAndStart();
    /// Waits for a login that needs no click, as on a launch after the first, and opens the slots.
    void Start();
    /// Enters a slot that is empty, as a new normal or hard-core profile.
    void EnterNewSlot(int index, bool hardCore);

private:
    /// Once whatever is on its way in has arrived.
    void Click(std::string_view what, const Behaviour& control);
};

} // namespace Quorin
