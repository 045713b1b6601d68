#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace Quorin {

/// `monkey --events N --seed S`: plays from the first launch by random gestures, and fails on the first fault, naming
/// the seed and the event.
class MonkeyCommand {
public:
    explicit MonkeyCommand(CLI::App& parent);

    bool Chosen() const { return command->parsed(); }
    /// The exit code.
    int Run() const;

private:
    CLI::App* command;
    std::uint64_t seed = 1;
    long events = 1000;
    std::string language = "en";
    std::string size = "1280x720";
    bool trace = false;
    bool veteran = false;
};

} // namespace Quorin
