#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "framework/Clock.h"
#include "framework/components/Core.h"
#include "framework/net/NetCore.h"
#include "framework/net/Port.h"

namespace Quorin {

inline constexpr char LoopbackAddress[] = "127.0.0.1";

/// Calls `tick` until `done`; false if that takes seconds.
template <class Tick, class Done>
bool TickUntil(Tick tick, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int ticks = 0; !done(); ++ticks) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (ticks > 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tick();
    }
    return true;
}

/// One end of a conversation: a transport with a port named "UserPort", and a record of what went wrong.
struct Station {
    Station() {
        Host.Initialize();
        Net.OnNetDisconnected.Add(this, [this](const std::string& reason) { Closes.push_back(reason); });
    }

    void Tick() {
        try {
            Host.RunOneFrame(20);
        } catch (const std::exception& error) {
            Errors.emplace_back(error.what());
        }
    }

    std::vector<std::string> Closes;
    std::vector<std::string> Errors;
    ManualClock Time;
    Core Host;
    NetCore& Net = Host.Emplace<NetCore>("NetCore", Time);
    ServerPort& Inbox = Host.Emplace<ServerPort>("UserPort");
};

} // namespace Quorin
