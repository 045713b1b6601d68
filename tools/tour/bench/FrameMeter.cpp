/*
 * Measures each frame of the scene between two of its events: one handler reads the clocks and the
 * texel counter, the other reads them again and stores the differences with the index of the
 * current phase. Frames are kept raw, and a summary is worked out only when asked for, from the
 * frames of one phase name. The handlers share the starting readings, so each end needs a
 * beginning before it. Memory use is read apart from this, from /proc.
 */
#include "tour/bench/FrameMeter.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

double WallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The value that `share` of the values lie at or below, of values sorted.
double Rank(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    // Adding 0.5 before the cut to an integer picks the nearest rank: of 200 values, a share of
    // 0.99 gives 197.51 and so index 197. A share of 1 gives the last index, not one past it.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5)];
}

FrameMeter::Spread SpreadOf(std::vector<double> values) {
    std::ranges::sort(values);
    return {Rank(values, 0.5), Rank(values, 0.99), Rank(values, 1)};
}

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

FrameMeter::FrameMeter(bool buildsDrawList) : buildsDrawList(buildsDrawList) {
    // End() files a frame under the last phase, so there must be one from the start; with none,
    // size() - 1 would wrap round.
    Enter("");
    // The scene's own drawing listens before these, so the end of the frame comes after the driver has drawn.
    subscriptions.Listen(Scene::Instance().FrameBegan, this, &FrameMeter::Begin);
    subscriptions.Listen(Scene::Instance().Drawing, this, &FrameMeter::End);
}

void FrameMeter::Enter(std::string phase) {
    Phases.push_back(std::move(phase));
}

void FrameMeter::Begin() {
    began = WallNow();
    beganCpu = CpuNow();
    beganProcessCpu = ProcessCpuNow();
    beganTexelsRead = Bitmap::TexelsRead();
}

void FrameMeter::End() {
    // Comes before the clocks are read below, so that building the list counts as part of the
    // frame.
    if (buildsDrawList) Scene::Instance().Draw(list);
    Frames.push_back({Phases.size() - 1, WallNow() - began, CpuNow() - beganCpu, ProcessCpuNow() - beganProcessCpu,
                      buildsDrawList ? DrawStats{} : Window::Instance().LastDrawn(),
                      Bitmap::TexelsRead() - beganTexelsRead});
    // Only frames that the window drew: with one in N drawn, the others have no pixels.
    if (CountsLayers && !buildsDrawList && Frames.back().Drawn.Pixels > 0) {
        // The frame is already stored, so this further build of the list stays out of its own
        // times.
        Scene::Instance().Draw(list);
        Layers[Phases.back()].Count(list, Scene::Instance().ScreenSize());
    }
}

FrameMeter::Summary FrameMeter::Summarise(const std::string& phase) const {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> processCpu;
    std::vector<double> calls;
    std::vector<double> screens;
    std::vector<double> listed;
    const Vector2 screen = Scene::Instance().ScreenSize();
    Summary summary;
    for (const Frame& frame : Frames) {
        // Goes by name and not by index, so a phase entered twice under one name is summed up as
        // one.
        if (Phases[frame.Phase] != phase) continue;
        wall.push_back(frame.Seconds);
        cpu.push_back(frame.CpuSeconds);
        processCpu.push_back(frame.ProcessCpuSeconds);
        if (frame.Seconds > 0.05) ++summary.Over50ms;
        summary.TexelsRead += frame.TexelsRead;
        calls.push_back(frame.Drawn.Calls);
        screens.push_back(frame.Drawn.Pixels / (screen.x * screen.y));
        listed.push_back(frame.Drawn.ListedPixels / (screen.x * screen.y));
    }
    summary.Calls = SpreadOf(std::move(calls)).Median;
    summary.Screens = SpreadOf(std::move(screens)).Median;
    summary.ListedScreens = SpreadOf(std::move(listed)).Median;
    summary.Count = wall.size();
    summary.Wall = SpreadOf(std::move(wall));
    summary.Cpu = SpreadOf(std::move(cpu));
    summary.ProcessCpu = SpreadOf(std::move(processCpu));
    return summary;
}

FrameMeter::Residence FrameMeter::ResidentMemory() {
    Residence residence;
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        std::size_t kibibytes = 0;
        // The kernel counts in units of 1024 bytes. A label that is absent leaves its zero.
        if (field == "VmRSS:" && status >> kibibytes) residence.All = kibibytes * 1024;
        if (field == "RssFile:" && status >> kibibytes) residence.FromFiles = kibibytes * 1024;
    }
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string field; rollup >> field;) {
        std::size_t kibibytes = 0;
        if (field == "Anonymous:" && rollup >> kibibytes) residence.Anonymous = kibibytes * 1024;
    }
    return residence;
}

double FrameMeter::CpuNow() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double FrameMeter::ProcessCpuNow() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace Quorin
