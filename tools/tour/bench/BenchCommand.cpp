/*
 * Plays a fixed course through the game and prints frame times and memory for each part of it.
 * BenchCommand ties its options to the command line when built, and Chosen and Run are for after
 * the parse. Run plays the whole course once and, if that was in a window, the boss battle again
 * in a game that draws nothing. The parts are told apart by the names given to the meter's Enter,
 * and the tables at the end ask for the figures by those same names. Errors that the games logged
 * decide the exit code.
 */
#include "tour/bench/BenchCommand.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/views/UIViewName.h"
#include "engine/window/Window.h"
#include "support/client/Accounts.h"
#include "support/client/HeadlessGame.h"
#include "support/client/StagedBattle.h"
#include "tour/bench/FrameMeter.h"

namespace Quorin {
namespace {

constexpr double MiB = 1024.0 * 1024.0;

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintFrames(const FrameMeter& meter, const std::string& phase) {
    const FrameMeter::Summary s = meter.Summarise(phase);
    const auto spread = [](const FrameMeter::Spread& times) {
        // The meter's times are in seconds and are shown in milliseconds: 0.0167 becomes 16.70.
        return fmt::format("{:6.2f} {:6.2f} {:7.2f}", times.Median * 1e3, times.P99 * 1e3, times.Worst * 1e3);
    };
    fmt::print("  {:<20} {:>6}  {}   {}   {}  {:>6}  {:5.0f} {:7.3f} {:7.2f}  {:7.1f}\n", phase, s.Count,
               spread(s.Wall), spread(s.Cpu), spread(s.ProcessCpu), s.Over50ms, s.Calls, s.Screens, s.ListedScreens,
               static_cast<double>(s.TexelsRead * sizeof(Pixel)) / MiB);
}

void PrintFrameHeading() {
    fmt::print("  {:<20} {:>6}  {:<22}   {:<22}   {:<22}  {:>6}  {:>5} {:>7} {:>7}  {:>7}\n", "milliseconds", "frames",
               "wall: median p99 worst", "thread cpu", "process cpu", ">50 ms", "calls", "screens", "listed",
               "MiB read");
}

// Prints at once instead of gathering for the final table, so the lines show between the phases
// how memory grows. The part on pictures is left out while the sheet's side is zero.
void PrintMemory(const std::string& what) {
    const FrameMeter::Residence residence = FrameMeter::ResidentMemory();
    const DrawStats drawn = Window::Instance().LastDrawn();
    fmt::print("  resident {:<26} {:7.1f} MiB, of which {:5.1f} MiB mapped from files; {:5.1f} MiB anonymous{}\n", what,
               static_cast<double>(residence.All) / MiB, static_cast<double>(residence.FromFiles) / MiB,
               static_cast<double>(residence.Anonymous) / MiB,
               drawn.SheetSide ? fmt::format("; sheet of small pictures {}, the driver's other pictures {:.1f} MiB",
                                             drawn.SheetSide, static_cast<double>(drawn.BytesOfPictures) / MiB)
                               : "");
}

/// Turns of the boss battle, until it ends.
void PlayBoss(StagedBattle& staged, FrameMeter& meter, const BenchOptions& options) {
    // The phase is entered before the battle begins, so that the costly opening does not blur the
    // figures of the turns.
    meter.Enter("boss battle opening");
    staged.Begin({.Type = "Boss", .Boss = options.Boss});
    staged.Fight();
    meter.Enter("boss battle");
    // Stops at whichever comes first, the end of the battle or the number of turns.
    for (int turn = 0; turn < options.Turns && !StagedBattle::Battle().Finished; ++turn) staged.PlayTurn();
}

std::size_t ErrorsOf(const HeadlessGame& game) {
    for (const std::string& error : game.Logged.Errors) fmt::print("  error: {}\n", error);
    return game.Logged.Errors.size();
}

/// Launch, start screen, boss battle, undos and a row of battles, on the display each frame drawn as the player sees
/// it.
std::size_t PlayThrough(const BenchOptions& options) {
    if (!options.OnDisplay)
        fmt::print("In a window that draws nothing, up to the draw list:\n");
    else if (options.DrawEvery == 1)
        fmt::print("In a window, drawn every frame:\n");
    else
        fmt::print("In a window, drawn one frame in {} (the frames' figures mix both kinds):\n", options.DrawEvery);
    // All three clocks are read before the game is built, since its constructor does the launch
    // and the first frame. The meter comes only after that, so its tables hold nothing of the
    // launch.
    const auto launched = std::chrono::steady_clock::now();
    const double launchedCpu = FrameMeter::CpuNow();
    const double launchedProcessCpu = FrameMeter::ProcessCpuNow();
    HeadlessGame game({.KeepFirstView = true, .OnDisplay = options.OnDisplay, .DrawEvery = options.DrawEvery});
    fmt::print(
        "  launch to the end of the first frame, which shows the {} view{}: {:.3f} s, thread cpu {:.3f} s, "
        "process cpu {:.3f} s\n",
        UIViewName::UIMiPrivacy, game.IsOpen(UIViewName::UIMiPrivacy) ? "" : " (but it is not open)", Since(launched),
        FrameMeter::CpuNow() - launchedCpu, FrameMeter::ProcessCpuNow() - launchedProcessCpu);

    FrameMeter meter(!options.OnDisplay);
    meter.CountsLayers = options.Layers;
    meter.Enter("start screen");
    // The first view was kept open for the line above; it has to go before the login and the start
    // screen.
    UIViewManager::Ins().CloseAllUI();
    LogInLocally();
    UIPlayerLogin::Open().EnterStartingUI(true);
    Driver::Wait(3);
    PrintMemory("at the start screen");

    StagedBattle staged(game);
    PlayBoss(staged, meter, options);
    PrintMemory("in the boss battle");

    // Each undo takes back one command, which the next repeats.
    meter.Enter("undo");
    // The phase covers the command and the settling as well as the undo itself. When no hero is
    // left to command, a whole turn is played instead, and its frames count here too.
    for (int undo = 1; undo <= options.Undos; ++undo) {
        if (!staged.CommandNextHero()) staged.PlayTurn();
        staged.Settle();
        staged.Undo();
        // With 200 undos this prints after 1, 50, 100, 150 and 200, so a steady rise stands out
        // from the cost of the first.
        if (undo == 1 || undo % 50 == 0) PrintMemory(fmt::format("after {} undos", undo));
    }

    for (int battle = 1; battle <= options.Battles; ++battle) {
        // Every battle enters the same two names again, so the table has one row for all openings
        // and one for all turns, however many battles there are.
        meter.Enter("battle opening");
        staged.Begin({});
        staged.Fight();
        meter.Enter("battle");
        // Two turns are enough here; the battle need not end before the next one begins.
        staged.PlayTurn();
        staged.PlayTurn();
        if (battle == 1 || battle % 10 == 0) PrintMemory(fmt::format("after {} battles", battle));
    }

    PrintFrameHeading();
    // These must match the names given to Enter letter for letter, including the two in PlayBoss.
    // A new phase gets no row until it is added here.
    for (const char* phase : {"start screen", "boss battle opening", "boss battle", "undo", "battle opening", "battle"})
        PrintFrames(meter, phase);
    for (const auto& [phase, layers] : meter.Layers) {
        fmt::print("Pixels by picture, {}:\n", phase);
        layers.Print();
    }
    // Read last, so that errors from every part of the course are counted.
    return ErrorsOf(game);
}

/// The boss battle again with nothing drawn by the driver: what is left is the game's own work.
std::size_t PlayOwnWork(const BenchOptions& options) {
    fmt::print("The game's own work, up to the draw list, in a window that draws nothing:\n");
    HeadlessGame game;
    FrameMeter meter(true);
    StagedBattle staged(game);
    PlayBoss(staged, meter, options);
    PrintFrameHeading();
    PrintFrames(meter, "boss battle opening");
    PrintFrames(meter, "boss battle");
    return ErrorsOf(game);
}

} // namespace

// The options are bound by reference to this object's members and written during the parse. The
// object must therefore stay where it is until then: a copy made earlier would keep the defaults.
BenchCommand::BenchCommand(CLI::App& command)
    : subcommand(command.add_subcommand("bench",
                                        "Play a boss battle, undos and a row of battles, and print frame times "
                                        "and memory")) {
    // The leading "!" makes the flag store false, so giving `--no-window` clears OnDisplay, which
    // is otherwise true.
    subcommand->add_flag("!--no-window", options.OnDisplay, "Leave out the game that draws in a window on the display");
    subcommand->add_option("--boss", options.Boss, "Of the boss battle");
    subcommand->add_option("--turns", options.Turns, "Of the boss battle, at most")->check(CLI::PositiveNumber);
    // Zero is allowed here and for the undos, and skips that part; the boss battle takes at least
    // one turn.
    subcommand->add_option("--battles", options.Battles)->check(CLI::NonNegativeNumber);
    subcommand->add_option("--undos", options.Undos)->check(CLI::NonNegativeNumber);
    subcommand->add_option("--draw-every", options.DrawEvery, "Of the frames in the window, draw only every Nth")
        ->check(CLI::PositiveNumber);
    subcommand->add_flag("--layers", options.Layers,
                         "Say which pictures covered the pixels of the frames drawn in the window, phase by phase "
                         "(the frames then take longer)");
}

bool BenchCommand::Chosen() const {
    return subcommand->parsed();
}

int BenchCommand::Run() const {
    // A run with a software driver is long: show each figure as it comes.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // The first game is destroyed when this returns, so the second never runs beside it. With
    // `--no-window` the first already draws nothing, and the second is not played.
    std::size_t errors = PlayThrough(options);
    if (options.OnDisplay) errors += PlayOwnWork(options);
    return errors == 0 ? 0 : 1;
}

} // namespace Quorin
