#include "tour/play/PlayCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include <cstdio>

#include "client/shell/views/UIViewName.h"
#include "data/rows/GuideRows.h"
#include "engine/application/Application.h"
#include "engine/scene/Scene.h"
#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "support/client/FirstLaunch.h"
#include "support/client/HeadlessGame.h"
#include "support/client/Tutorial.h"
#include "support/client/WholeRun.h"

namespace Quorin {
namespace {

/// The tutorial has some forty rows, a run some eighty steps, and a screen seldom more than a few; many more go round
/// in circles.
constexpr int MostTutorialRows = 200;
constexpr int MostRunSteps = 400;
constexpr int MostStepsOnAScreen = 30;

/// What the game shows as it plays on: a step that it takes either passes or leaves a fault in the log.
class Steps {
public:
    explicit Steps(const HeadlessGame& game) : game(game) {}

    /// Checks the step before, and names the next.
    void Take(std::string name) {
        Check();
        fmt::print("{}\n", name);
        current = std::move(name);
    }

    void Check() const {
        const std::string faults = Faults();
        FC::Assert(faults.empty(), faults);
    }

    /// The errors that the game logged and the assets that it missed, if any.
    std::string Faults() const {
        std::vector<std::string> faults;
        if (!game.Logged.Errors.empty())
            faults.push_back(fmt::format("it logged {}", fmt::join(game.Logged.Errors, "; ")));
        if (!game.MissingAssets.empty())
            faults.push_back(fmt::format("it misses {}", fmt::join(game.MissingAssets, ", ")));
        return fmt::format("{}", fmt::join(faults, "; "));
    }

    const std::string& Current() const { return current; }

private:
    const HeadlessGame& game;
    std::string current = "launch";
};

void FirstStart(FirstLaunch& launch, Steps& steps, bool skipFilm) {
    // From the top, as a window counts.
    launch.Clicking = [](std::string_view what, Vector2 at) {
        fmt::print("@{}: {:.0f} {:.0f}\n", what, at.x, Scene::Instance().ScreenSize().y - at.y);
    };
    steps.Take("consent");
    launch.Consent();
    steps.Take("film");
    skipFilm ? launch.SkipFilm() : launch.WatchFilm();
    steps.Take("login");
    launch.LogInAndStart();
    steps.Take("slot");
    launch.EnterNewSlot(0, false);
}

void PlayTutorial(HeadlessGame& game, Steps& steps) {
    steps.Take("tutorial");
    FC::Assert(Driver::WaitUntil([] { return Tutorial::Running() != nullptr; }), "no tutorial begins in a new slot");
    for (int row = 0; const UIGuide* guide = Tutorial::Running(); ++row) {
        FC::Assert(row < MostTutorialRows, "the tutorial does not end");
        steps.Take(fmt::format("tutorial row {} ({})", guide->CurID(), guide->Info() ? guide->Info()->optarget : ""));
        Tutorial::PlayRow();
    }
    steps.Take("home base after the tutorial");
    FC::Assert(game.Me().GuideFinished, "the tutorial ends unfinished");
    FC::Assert(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::MainScene); }, 20),
               "the tutorial does not end at the home base");
}

/// With the first difficulty, the only one that a new player has.
void PlayRun(HeadlessGame& game, Steps& steps) {
    WholeRun run(game, {.Difficulty = 0, .Fighting = true});
    bool summarised = false;
    std::string last;
    for (int step = 0, onScreen = 0; !summarised || game.Me().Info; ++step) {
        FC::Assert(step < MostRunSteps, "the run does not end");
        const std::string screen = run.Current();
        onScreen = screen == std::exchange(last, screen) ? onScreen + 1 : 0;
        FC::Assert(onScreen < MostStepsOnAScreen, "nothing there leads on");
        steps.Take("run: " + screen);
        summarised = summarised || screen == UIViewName::UISummery;
        run.Advance();
    }
    steps.Take("home base after the run");
    FC::Assert(run.Current() == UIViewName::MainScene, "the run does not end at the home base");
    fmt::print("fought {}\n", fmt::join(run.Fought, ", "));
}

} // namespace

PlayCommand::PlayCommand(CLI::App& command)
    : subcommand(command.add_subcommand(
          "play",
          "Play by pointer as a new player does, from the first start through the tutorial and a whole run, "
          "and fail where the game sticks")) {
    subcommand->add_option("--language", options.Language)->check(CLI::IsMember({"en", "cn"}));
    subcommand->add_option("--size", options.Size, "Of the screen, as WxH")->check([](const std::string& text) {
        return Application::ParseSize(text) ? "" : "expected a size such as 1280x720";
    });
    subcommand->add_flag("--to-slot", options.ToSlot,
                         "Skip the film, and stop once a new slot is entered: as far as a window is clicked");
    subcommand->add_option("--stuck-picture", options.StuckPicture, "Where to draw the screen if the game sticks");
    subcommand->add_option("--keep", options.Keep,
                           "Copy the saves, settings and logs there at the end, for `quorin --data-dir`; "
                           "the folder must not exist");
}

bool PlayCommand::Chosen() const {
    return subcommand->parsed();
}

int PlayCommand::Run() const {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    HeadlessGame game({.Language = options.Language == "en" ? GameLanguage::English : GameLanguage::SimplifiedChinese,
                       .ScreenSize = *Application::ParseSize(options.Size),
                       .KeepFirstView = true});
    Steps steps(game);
    try {
        FirstLaunch launch;
        FirstStart(launch, steps, options.ToSlot);
        if (!options.ToSlot) {
            PlayTutorial(game, steps);
            PlayRun(game, steps);
        }
        steps.Check();
        if (!options.Keep.empty()) {
            // Quitting writes what the game keeps only at its end.
            Scene::Instance().NotifyQuit();
            std::filesystem::copy(game.Folder.Path, options.Keep, std::filesystem::copy_options::recursive);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed at {}: {}\n", steps.Current(), error.what());
        // A fault that a frame caught and logged often shows only as a screen that never comes.
        if (const std::string faults = steps.Faults(); !faults.empty() && faults != error.what())
            fmt::print(stderr, "before that, {}\n", faults);
        if (!options.StuckPicture.empty()) {
            if (options.StuckPicture.has_parent_path())
                std::filesystem::create_directories(options.StuckPicture.parent_path());
            Application::Instance().Screenshot().SavePng(options.StuckPicture);
        }
        return 1;
    }
    fmt::print("done\n");
    return 0;
}

} // namespace Quorin
