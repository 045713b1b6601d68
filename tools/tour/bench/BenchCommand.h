#pragma once

#include <string>

namespace CLI {
class App;
}

namespace Quorin {

/// What `quorin-tour bench` plays.
struct BenchOptions {
    /// Draws every frame in a window, through the display's OpenGL driver, and then plays the boss battle again in a
    /// game that never draws, for the game's own work. Otherwise only the second kind of game plays it all.
    bool OnDisplay = true;
    /// In the window, only every so many frames are drawn, so that many battles can be played in a reasonable time.
    int DrawEvery = 1;
    /// Prints, phase by phase, which pictures covered the pixels of the frames drawn in the window.
    bool Layers = false;
    std::string Boss = "Cthul";
    int Turns = 8;
    int Battles = 50;
    int Undos = 200;
};

/// `quorin-tour bench`: plays the game as a player would and prints how long its frames took and how much memory it
/// held.
class BenchCommand {
public:
    explicit BenchCommand(CLI::App& command);

    bool Chosen() const;
    /// Gives the program's exit code: 1 when a game logged an error.
    int Run() const;

private:
    CLI::App* subcommand;
    BenchOptions options;
};

} // namespace Quorin
