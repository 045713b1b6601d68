#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "framework/Event.h"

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
    };

    explicit FrameMeter(bool buildsDrawList);

    /// Later frames belong to it.
    void Enter(std::string phase);
    std::vector<std::string> Phases;
    std::vector<Frame> Frames;

    Summary Summarise(const std::string& phase) const;

    /// Of the whole program, in bytes: all, and the part that is mapped from files such as the driver's libraries.
    struct Residence {
        std::size_t All = 0;
        std::size_t FromFiles = 0;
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
    Subscriptions subscriptions;
};

} // namespace Quorin
