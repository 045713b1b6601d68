#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace Quorin {

/// What `quorin-tour play` plays.
struct PlayOptions {
    std::string Language = "en";
    std::string Size = "1920x1080";
    /// Skips the film and stops once a new slot is entered, which is as far as a window is clicked.
    bool ToSlot = false;
    /// Where the screen is drawn when the game sticks.
    std::filesystem::path StuckPicture;
    /// Where the game's folder is copied once it is played through, to start the game on where the player left it.
    std::filesystem::path Keep;
    /// In a window on the display, whose own pointer is moved and pressed for every click and drag.
    bool Window = false;
    /// Where a picture of each screen goes, as the player sees it before acting on it.
    std::filesystem::path Pictures;
    /// After the tutorial: the first on the difficulty that a new player has, each other on the hardest then offered.
    int Runs = 1;
    /// After each run, opens the task book at the home base and claims what it holds, down to a finished chapter.
    bool TaskBook = false;
    /// Skips the first start and the tutorial, and plays the runs at the third difficulty from the home base of a
    /// profile that has everything open and the statues and factions of one who tries that difficulty: for the cards
    /// that a new player's first runs never show.
    bool Veteran = false;
};

/// `quorin-tour play`: plays as a new player does, by pointer alone: the first start, the tutorial, and a whole run to
/// its summary and back to the home base. It tells each step as it takes it, and every click of the first start with
/// its place on the screen.
class PlayCommand {
public:
    explicit PlayCommand(CLI::App& command);

    bool Chosen() const;
    /// Gives the program's exit code: 1 when the game logs an error, misses an asset, or leaves no way on.
    int Run() const;

private:
    CLI::App* subcommand;
    PlayOptions options;
};

} // namespace Quorin
