#include "tour/play/PlayCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include <cstdio>

#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/screens/hub/tasks/SubTaskFlag.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/shell/app/GameDriver.h"
#include "client/shell/views/UIContent.h"
#include "client/shell/views/UIViewName.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/rows/GuideRows.h"
#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "progression/tasks/TaskMannager.h"
#include "sim/Veterancy.h"
#include "support/client/FirstLaunch.h"
#include "support/client/HeadlessGame.h"
#include "support/client/ScreenClicks.h"
#include "support/client/Tutorial.h"
#include "support/client/WholeRun.h"
#include "tour/play/DisplayPointer.h"

namespace Quorin {
namespace {

/// The tutorial has some forty rows, a run some eighty steps, and a screen seldom more than a few; many more go round
/// in circles.
constexpr int MostTutorialRows = 200;
constexpr int MostRunSteps = 400;
constexpr int MostStepsOnAScreen = 30;

/// Pictures of the screens on the way, numbered in turn, each as the player sees it before acting there: of the
/// window as the display shows it, or else as the game draws it.
class Pictures {
public:
    Pictures(std::filesystem::path folder, const DisplayPointer* window) : folder(std::move(folder)), window(window) {
        if (!this->folder.empty()) std::filesystem::create_directories(this->folder);
    }

    void Take(std::string_view name) {
        if (folder.empty()) return;
        std::string file = fmt::format("{:03}-", ++taken);
        for (const char letter : name) file += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '-';
        const std::filesystem::path path = folder / (file + ".png");
        window ? window->Picture(path) : Application::Instance().Screenshot().SavePng(path);
    }

    /// Before the pointer is pressed in a battle: the first time in each round, and the result.
    void BeforePress() {
        const auto& running = GameDriver::Instance().Running;
        if (!running || !running->Battle) return;
        const std::string moment = running->Outcome ? "result" : fmt::format("round {}", running->Battle->RoundNum);
        if (std::exchange(battleMoment, moment) != moment) Take("battle " + moment);
    }

private:
    std::filesystem::path folder;
    const DisplayPointer* window;
    int taken = 0;
    std::string battleMoment;
};

/// Sends the driver's pointer straight to the game again once the play is over.
struct RoutedPointer {
    RoutedPointer(const RoutedPointer&) = delete;
    RoutedPointer& operator=(const RoutedPointer&) = delete;
    explicit RoutedPointer(std::function<void(const InputEvent&)> route) { Driver::RoutePointer(std::move(route)); }
    ~RoutedPointer() { Driver::RoutePointer({}); }
};

/// What the game shows as it plays on: a step that it takes either passes or leaves a fault in the log.
class Steps {
public:
    Steps(const HeadlessGame& game, Pictures& pictures) : game(game), pictures(pictures) {}

    /// Checks the step before, and names the next.
    void Take(std::string name) {
        Check();
        fmt::print("{}\n", name);
        pictures.Take(name);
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
    Pictures& pictures;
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

void PlayRun(HeadlessGame& game, Steps& steps, int difficulty) {
    WholeRun run(game, {.Difficulty = difficulty, .Fighting = true});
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

/// Once a reward is claimed: its chest, which bursts open before it can be closed.
void SitThroughReward(HeadlessGame& game, Steps& steps) {
    FC::Assert(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::RewardScene); }, 5), "no reward comes");
    Driver::Wait(2);
    steps.Take("task reward");
    Driver::Click(Scene::Instance().ScreenSize() * Vector2{0.05f, 0.46f});
    FC::Assert(Driver::WaitUntil([&] { return !game.IsOpen(UIViewName::RewardScene); }, 5),
               "the reward does not close");
    ScreenClicks::WaitForScreen();
}

/// Opens it from the home base, claims what each finished task gives and, once all are, the chapter's reward, and
/// closes it again.
void LookAtTaskBook(HeadlessGame& game, Steps& steps) {
    const auto* home = UIViewManager::Ins().GetView<UIContent>(UIViewName::MainScene).operator->();
    const GeneralFrame* frame = home ? home->GetNode().GetInChildren<GeneralFrame>() : nullptr;
    FC::Assert(frame != nullptr, "the home base has no task book");
    ScreenClicks::Click(*frame->TaskBookBtn);
    steps.Take("task book");
    FC::Assert(game.IsOpen(UIViewName::TaskScene), "the task book does not open");
    const TaskScene& book = *UIViewManager::Ins().GetView<TaskScene>(UIViewName::TaskScene);
    for (const SubTaskFlag* row : book.SubTaskFlags) {
        if (!row->ReciveRewardBtn->GetNode().IsActiveInScene()) continue;
        Driver::Click(*row->ReciveRewardBtn);
        SitThroughReward(game, steps);
    }
    steps.Take("task book, claimed");
    if (TaskMannager::Instance().GetStageRewardStatus(book.CurTaskLevel, book.CurTaskType) != TaskStatusEnum::Done) {
        ScreenClicks::Click(*book.CloseBtn);
        FC::Assert(!game.IsOpen(UIViewName::TaskScene), "the task book does not close");
        return;
    }
    Driver::Click(book.TaskProgressRewardIcon->GetNode());
    SitThroughReward(game, steps);
    // The chapter ends in a talk, a click for each line.
    if (!Driver::WaitUntil([&] { return game.IsOpen(UIViewName::UIDialogue); }, 3)) return;
    steps.Take("chapter's talk");
    for (int click = 0; game.IsOpen(UIViewName::UIDialogue); ++click) {
        FC::Assert(click < 100, "the talk does not end");
        Driver::Click(Scene::Instance().ScreenSize() * Vector2{0.5f, 0.2f});
        Driver::Wait(0.3f);
    }
    ScreenClicks::WaitForScreen();
    steps.Take("home base after the chapter");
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
    subcommand->add_flag("--window", options.Window,
                         "Play in a window on the display, moving and pressing the display's own pointer");
    subcommand->add_option("--pictures", options.Pictures, "Where to keep a picture of each screen on the way");
    subcommand->add_option("--runs", options.Runs, "How many runs to play after the tutorial")
        ->check(CLI::PositiveNumber);
    subcommand->add_flag("--task-book", options.TaskBook,
                         "After each run, claim in the task book what the tasks and the chapter give");
    subcommand->add_flag("--veteran", options.Veteran,
                         "Begin at the home base of a profile that has everything, and play Normal runs");
}

bool PlayCommand::Chosen() const {
    return subcommand->parsed();
}

int PlayCommand::Run() const {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    HeadlessGame game({.Language = options.Language == "en" ? GameLanguage::English : GameLanguage::SimplifiedChinese,
                       .ScreenSize = *Application::ParseSize(options.Size),
                       .KeepFirstView = true,
                       .OnDisplay = options.Window});
    std::optional<DisplayPointer> window;
    if (options.Window) window.emplace();
    Pictures pictures(options.Pictures, window ? &*window : nullptr);
    const RoutedPointer routed([&](const InputEvent& event) {
        if (const auto* button = std::get_if<PointerButtonChanged>(&event); button && button->Down)
            pictures.BeforePress();
        window ? window->Send(event) : Input::Instance().Push(event);
    });
    Steps steps(game, pictures);
    try {
        if (options.Veteran) {
            // Without the consent that a first start opens.
            UIViewManager::Ins().CloseAllUI();
            game.VeteranProfile();
            game.Arrange([](Player& profile) { Sim::Veterancy::For("Normal").GrantTo(profile); });
            MainScene::Open();
        } else {
            FirstLaunch launch;
            FirstStart(launch, steps, options.ToSlot);
            if (!options.ToSlot) PlayTutorial(game, steps);
        }
        for (int run = 0; run < options.Runs && !options.ToSlot; ++run) {
            // The first difficulty is the only one that a new player has.
            PlayRun(game, steps, options.Veteran ? 2 : run == 0 ? 0 : WholeRun::Hardest);
            if (options.TaskBook) LookAtTaskBook(game, steps);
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
