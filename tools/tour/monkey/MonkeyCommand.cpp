/*
 * Turns the command line into one session of random play and turns its outcome into printed lines
 * and an exit code. The constructor binds the options to the object's fields, and `Run` hands them
 * to a `Monkey` and waits in `Play` until it ends. Signal handlers work beside it: a crash prints
 * the seed and event before the process dies, while a request to stop lets `Play` return, so that
 * the usual report still follows.
 */
#include "tour/monkey/MonkeyCommand.h"

#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <execinfo.h>
#include <unistd.h>
#include <csignal>

#include "engine/application/Application.h"
#include "tour/monkey/Monkey.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace Quorin {
namespace {

// At file scope because a signal handler is given nothing but the signal's number. `Run` sets it
// before it installs the handlers.
std::uint64_t seedInPlay = 0;

/// Safe in a signal handler: no allocation, no lock.
void SayWhereItCrashed() {
    // The longest message takes 63 characters (two numbers of up to 20 and 23 of text), so it is
    // never cut short and `length` is what the buffer holds.
    char line[96];
    const int length = std::snprintf(line, sizeof line, "crashed: seed %llu, event %ld\n",
                                     static_cast<unsigned long long>(seedInPlay), Monkey::Current());
    if (length > 0) [[maybe_unused]]
        const auto written = write(STDERR_FILENO, line, static_cast<std::size_t>(length));
}

void OnTerminate(int) {
    Monkey::Stop();
}

void OnSignal(int signal) {
    SayWhereItCrashed();
    // The stack, as offsets into the program, so that a fault that came under load alone can be found again.
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), STDERR_FILENO);
    // With the default action back, raising the signal again ends the process by that same signal,
    // so whoever started it sees a crash and not an ordinary exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

// Parsing writes straight into the fields bound here, so this object must stay at its address
// until the parent has parsed. An option left out keeps the default from the header.
MonkeyCommand::MonkeyCommand(CLI::App& parent)
    : command(parent.add_subcommand("monkey", "Play from the first launch by random gestures, and fail on any fault")) {
    command->add_option("--events", events, "How many gestures and keys")->check(CLI::PositiveNumber);
    command->add_option("--seed", seed, "Of the random choices");
    command->add_option("--language", language)->check(CLI::IsMember({"en", "cn"}));
    command->add_flag("--trace", trace, "Print every gesture");
    command->add_flag("--veteran", veteran, "From a profile with every difficulty open, whose runs reach bosses");
    // An empty string tells CLI11 that the value passes; other text is the error shown. `Run`
    // dereferences the parsed size unchecked and relies on this.
    command->add_option("--size", size, "Of the screen, as WxH")->check([](const std::string& text) {
        return Application::ParseSize(text) ? "" : "expected a size such as 1280x720";
    });
}

int MonkeyCommand::Run() const {
    seedInPlay = seed;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report a bad access with its stack, and then call this; an abort is left to us.
    __sanitizer_set_death_callback(SayWhereItCrashed);
    std::signal(SIGABRT, OnSignal);
#else
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnSignal);
#endif
    // A run that is cut short still says how far it came.
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Monkey monkey({.Seed = seed,
                   .Events = events,
                   .Game = {.Language = language == "en" ? GameLanguage::English : GameLanguage::SimplifiedChinese,
                            .ScreenSize = *Application::ParseSize(size)},
                   .Veteran = veteran,
                   .Progress =
                       [&](long event, const std::string& screens) {
                           fmt::print("event {} at {:.0f} s: {}\n", event, seconds(), screens);
                           // Flushed at once, since death by a signal would drop what is still in
                           // the buffer.
                           std::fflush(stdout);
                       },
                   .Trace = !trace
                                ? nullptr
                                : std::function([](long event, const std::string& gesture, const std::string& screens) {
                                      fmt::print("{}: {} ({})\n", event, gesture, screens);
                                      std::fflush(stdout);
                                  })});
    const Monkey::Outcome outcome = monkey.Play();
    // At least one event is counted, so that stopping before the first does not divide by zero. As
    // an example, 50 s for 2500 events gives 20 s for each thousand.
    const double perThousand = seconds() * 1000 / static_cast<double>(std::max(outcome.Events, 1L));
    std::vector<std::string> visits;
    for (const auto& [screen, events] : outcome.Visits) visits.push_back(fmt::format("{} {}", screen, events));
    fmt::print("seed {}: {} events, {} launches, {:.1f} s for each thousand\n    events on each screen: {}\n", seed,
               outcome.Events, outcome.Launches, perThousand, fmt::join(visits, ", "));
    if (!outcome.Fault.empty()) {
        fmt::print("seed {}, event {}: {}\n    on {}\n", seed, outcome.Events, outcome.Fault, outcome.Screens);
        return 1;
    }
    // Fewer events than asked for, without a fault, means that `Play` was told to stop; that still
    // counts as success.
    fmt::print("seed {}: no fault in {} events{}\n", seed, outcome.Events,
               outcome.Events < events ? ", stopped early" : "");
    return 0;
}

} // namespace Quorin
