#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/window/Window.h"
#include "framework/Event.h"
#include "tour/bench/LayerCount.h"

namespace Quorin {

/// Times every frame of the scene from its beginning to the end of its drawing, and files it under the phase of play
/// that is going on. A window that draws nothing has the draw list built here, so that the frame still holds all the
/// game's own work.
class FrameMeter {
public:
    struct Frame {
        std::size_t Phase;
        double Seconds;
        /// Of this thread only, so that it grows little when other programs take the processors.
        double CpuSeconds;
        /// Of all threads, the driver's among them.
        double ProcessCpuSeconds;
        /// What the driver was asked to draw: nothing in a window that draws nothing.
        DrawStats Drawn;
        /// Read from the pictures' files during the frame.
        std::uint64_t TexelsRead = 0;
    };
    /// The median, the 99th percentile and the worst, in seconds.
    struct Spread {
        double Median = 0;
        double P99 = 0;
        double Worst = 0;
    };
    struct Summary {
        std::size_t Count = 0;
        Spread Wall, Cpu, ProcessCpu;
        std::size_t Over50ms = 0;
        /// The medians of the frames' draw calls, and of the pixels that they covered, in screens.
        double Calls = 0;
        double Screens = 0;
        /// Of all that the draw lists held, had each been drawn as it came.
        double ListedScreens = 0;
        /// From the pictures' files, in all the phase's frames.
        std::uint64_t TexelsRead = 0;
    };

    explicit FrameMeter(bool buildsDrawList);

    /// Later frames belong to it.
    void Enter(std::string phase);
    std::vector<std::string> Phases;
    std::vector<Frame> Frames;

    Summary Summarise(const std::string& phase) const;

    /// Splits the pixels of every frame drawn in the window by picture, phase by phase; this builds each frame's draw
    /// list once more, so the frames' times then say less.
    bool CountsLayers = false;
    std::map<std::string, LayerCount> Layers;

    /// Of the whole program, in bytes: all, and the part that is mapped from files such as the driver's libraries.
    struct Residence {
        std::size_t All = 0;
        std::size_t FromFiles = 0;
        /// Neither mapped from a file nor shared: the program's own, and what its libraries allocate.
        std::size_t Anonymous = 0;
    };
    static Residence ResidentMemory();
    static double CpuNow();
    static double ProcessCpuNow();

private:
    void Begin();
    void End();

    bool buildsDrawList;
    DrawList list;
    double began = 0;
    double beganCpu = 0;
    double beganProcessCpu = 0;
    std::uint64_t beganTexelsRead = 0;
    Subscriptions subscriptions;
};

} // namespace Quorin
