/*
 * Runs the gallery as a program that a script can follow on standard output. It opens the screen,
 * draws one frame, prints where the named nodes are, and then measures, runs until it is closed,
 * or stops at once. Log lines are printed as they come, so the effect of a click can be read
 * there.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/application/Application.h"
#include "engine/scene/Scene.h"
#include "framework/Clock.h"
#include "framework/Log.h"
#include "gallery/Gallery.h"

using namespace Quorin;

namespace {

void Print(std::string_view line) {
    fmt::print("{}\n", line);
    // Output into a pipe is buffered, and a script waiting for a line would otherwise not see it
    // yet.
    std::fflush(stdout);
}

/// Says where each named node is, as a window system counts: from the top left corner.
void PrintPlaces(const Node& node) {
    // Screen heights count from the bottom here, so a middle at 700 on a screen of 720 is printed
    // as 20.
    const Vector2 middle = node.ScreenRect().Center();
    if (!node.Name.empty())
        Print(fmt::format("@{}: {:.0f} {:.0f}", node.Name, middle.x, Scene::Instance().ScreenSize().y - middle.y));
    for (const Node* child : node.Children()) PrintPlaces(*child);
}

// Divides by the number of frames, which must be above zero; main sees to that.
void Measure(Application& application, const Clock& clock, int frames) {
    const auto millisecondsEach = [&](auto work) {
        const Clock::Duration start = clock.Uptime();
        for (int i = 0; i < frames; ++i) work();
        return std::chrono::duration<double, std::milli>(clock.Uptime() - start).count() / frames;
    };
    DrawList list;
    const double recording = millisecondsEach([&] { Scene::Instance().Draw(list); });
    // Each frame advances by the fixed step whatever time it really took, so the work does not
    // depend on the machine's speed.
    const double whole = millisecondsEach([&] { application.RunFrame(Scene::FixedStep); });
    Print(
        fmt::format("{} batches recorded in {:.3f} ms; whole frame {:.3f} ms", list.Batches.size(), recording, whole));
}

} // namespace

int main(int argc, char** argv) try {
    const SystemClock clock;
    const Clock::Duration start = clock.Uptime();

    Application::Options options{.Title = "Quorin gallery"};
    std::string size;
    std::string screenshot;
    int measuredFrames = 0;
    CLI::App command("Shows every control of the engine, and prints what is done to them.");
    command.add_option("--size", size, "Of the window, as WxH")->check([](const std::string& text) {
        return Application::ParseSize(text) ? "" : "expected a size such as 1280x720";
    });
    command.add_option("--data-dir", options.DataFolder, "Where the log goes");
    command.add_flag("--headless", options.Headless, "Open no window, and stop after the first frame");
    command.add_option("--screenshot", screenshot, "Save the last frame as this PNG file");
    command.add_option("--measure", measuredFrames, "Time this many frames, then stop");
    CLI11_PARSE(command, argc, argv);
    options.WindowSize = Application::ParseSize(size);

    Subscriptions subscriptions;
    // Listens before the application is made, so that what it logs while starting is printed too.
    subscriptions.Listen(Log::Received(), Print);
    Application application(options);
    Gallery::Open();
    // One frame without any time passing, so that the nodes are laid out before their places are
    // printed.
    application.RunFrame(0);
    PrintPlaces(Scene::Instance().Root());
    Print(fmt::format("first frame after {} ms", (clock.Uptime() - start).count() / 1000));

    // Measuring comes before the other choices, so it also works headless, and it ends without
    // entering the main loop.
    if (measuredFrames > 0)
        Measure(application, clock, measuredFrames);
    else if (!options.Headless)
        application.Run(clock);
    if (!screenshot.empty()) application.Screenshot().SavePng(screenshot);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
