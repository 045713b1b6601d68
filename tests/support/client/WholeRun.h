#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "support/client/PointerPlayer.h"

namespace Quorin {

class HeadlessGame;
class PlayerInfo;

/// Plays a run by clicks, one step at a time, from the home base until it is over and the game is back there. Each step
/// does what a player would on the screen that is open; a battle is fought by `PointerPlayer`, or declared won by a
/// test that only looks at the screens between.
class WholeRun {
public:
    /// The last difficulty on the screen that is not locked.
    static constexpr int Hardest = -1;

    struct Options {
        /// Which of the difficulties to choose, by its place on the screen, or `Hardest`.
        int Difficulty = 2;
        bool Fighting = true;
    };

    /// Every screen of a run, and where a player who quits there comes back to, if that is elsewhere.
    static const std::vector<std::pair<std::string, std::string>> Screens;

    WholeRun(HeadlessGame& game, Options options) : game(game), options(options) {}

    /// The names of the run's screens that are open, one after the other.
    std::string Current() const;
    /// One click, or a whole battle. Throws, naming the screen, when it finds nothing there that it knows to do.
    void Advance();
    void CloseGameTips();

    /// The cards whose battles were fought, in turn.
    std::vector<std::string> Fought;

private:
    PlayerInfo& Run() const;
    void FillParty();
    void Fight();
    void Win();
    void LeaveResult();

    HeadlessGame& game;
    Options options;
    PointerPlayer fighter{game};
};

} // namespace Quorin
