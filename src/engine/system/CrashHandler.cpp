/*
 * Reports a fatal signal and the call stack to a file and to stderr, then lets the process die of
 * that same signal. InstallCrashHandler prepares the static buffers before it registers the
 * handlers. An uncaught exception takes the same path: OnTerminate leaves its message in
 * `uncaughtException` and aborts, and SIGABRT brings it to OnFatalSignal.
 */
#include "engine/system/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

namespace Quorin {
namespace {

struct FatalSignal {
    int Number;
    const char* Cause;
};
constexpr std::array fatalSignals{
    FatalSignal{SIGSEGV, "Segmentation fault\n"},
    FatalSignal{SIGBUS, "Bus error\n"},
    FatalSignal{SIGFPE, "Arithmetic fault\n"},
    FatalSignal{SIGILL, "Illegal instruction\n"},
    FatalSignal{SIGABRT, "Aborted\n"},
};

// A signal handler may not allocate, so all that it needs is set aside beforehand.
char tracePath[PATH_MAX];
// Stays empty unless OnTerminate ran, so the signal handler can write it in every case.
char uncaughtException[512];
char handlerStack[1 << 16];

void Put(int file, const char* text) {
    [[maybe_unused]] const auto written = write(file, text, std::strlen(text));
}

void OnFatalSignal(int number) {
    // If this fails, `file` is -1 and the writes to it fail too, but the copy on stderr still goes
    // out.
    const int file = open(tracePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::array<void*, 64> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    for (const int target : {file, STDERR_FILENO}) {
        for (const auto& fatal : fatalSignals) {
            if (fatal.Number == number) Put(target, fatal.Cause);
        }
        Put(target, uncaughtException);
        backtrace_symbols_fd(frames.data(), depth, target);
    }
    // SA_RESETHAND has already restored the default action. The signal is blocked while its
    // handler runs, so this one strikes on return and ends the process.
    std::raise(number);
}

[[noreturn]] void OnTerminate() {
    try {
        if (const auto error = std::current_exception()) std::rethrow_exception(error);
    } catch (const std::exception& error) {
        // The cap keeps the line break: 20 characters of prefix, 480 of message, the break and the
        // final null make 502 of 512.
        std::snprintf(uncaughtException, sizeof uncaughtException, "Uncaught exception: %.480s\n", error.what());
    } catch (...) {
        std::snprintf(uncaughtException, sizeof uncaughtException, "Uncaught exception of unknown type\n");
    }
    std::abort();
}

} // namespace

void InstallCrashHandler(const std::filesystem::path& file) {
    std::snprintf(tracePath, sizeof tracePath, "%s", file.c_str());

    // The first backtrace loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report a stack overflow.
    const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
    // An alternate stack belongs to one thread, here the one that calls this function.
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const auto& fatal : fatalSignals) sigaction(fatal.Number, &action, nullptr);
    std::set_terminate(OnTerminate);
}

} // namespace Quorin
