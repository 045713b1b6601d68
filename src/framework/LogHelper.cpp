/*
 * Turns messages into lines of a log file that is opened only when the first line is to be saved.
 * `Describe` words the messages that `LogFromHestle` receives, and `GetLogTime` supplies the
 * prefix for both forms of `GetLogText`. `LogToFile` writes under the lock and calls `Open` while
 * it has no writer. If that fails, `ReportFailure` tells the program's log instead, with a flag
 * raised that makes `LogToFile` drop lines meanwhile.
 */
#include "framework/LogHelper.h"

#include <execinfo.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "framework/Clock.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

using namespace std::chrono;

hh_mm_ss<milliseconds> TimeOfDay(Clock::LocalTime time) {
    // Subtracting the start of the day leaves the time since midnight, which `hh_mm_ss` splits
    // into its fields.
    return hh_mm_ss(floor<milliseconds>(time - floor<days>(time)));
}

std::string FileNameAt(Clock::LocalTime time) {
    const year_month_day date(floor<days>(time));
    const auto clock = TimeOfDay(time);
    return fmt::format("{:04}_{:02}_{:02}T{:02}_{:02}_{:02}.log", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

void WriteStackTrace(std::FILE* file) {
    std::array<void*, 64> frames{};
    // Writes to the descriptor itself, past the buffer of `file`, so the caller must flush first.
    // Frames beyond 64 are cut off.
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), fileno(file));
}

} // namespace

// Both initialisers read the parameter, so `LogFileDir` must be declared before the member
// `dataFolder`; otherwise its path would be built from a moved-from value.
LogHelper::LogHelper(std::filesystem::path dataFolder, const Clock& clock)
    : LogFileDir(dataFolder / DirName), dataFolder(std::move(dataFolder)), clock(clock) {}

void LogHelper::LogFromHestle(std::string_view message, std::string_view stackTrace, LogType type) {
    const auto text = Describe(message, stackTrace, type);
    if (!text) return;
    if (type == LogType::Log) {
        Log(*text);
    } else {
        LogError(*text);
    }
}

std::optional<std::string> LogHelper::Describe(std::string_view message, std::string_view stackTrace, LogType type) {
    const auto failure = [&](std::string_view kind) {
        return fmt::format("Log {} From Hestle:[Info]{}\n[StackTrace]:{}", kind, message, stackTrace);
    };
    switch (type) {
        case LogType::Error: return failure("Error");
        case LogType::Assert: return failure("Assert");
        case LogType::Exception: return failure("Exception");
        case LogType::Log: return fmt::format("Log From Hestle:[Info]{}", message);
        // Warnings get no text, which makes `LogFromHestle` drop them.
        case LogType::Warning: break;
    }
    return std::nullopt;
}

std::string LogHelper::GetLogTime() const {
    if (!EnableTime) return {};
    const auto time = TimeOfDay(clock.LocalNow());
    // Ends in a space so that text can follow directly, as in "07:08:09.045 ". With `EnableTime`
    // off the prefix is empty.
    return fmt::format("{:02}:{:02}:{:02}.{:03} ", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::string LogHelper::GetLogText(std::string_view message) const {
    return GetLogTime().append(message);
}

std::string LogHelper::GetLogText(std::string_view tag, std::string_view message) const {
    return fmt::format("{}{}::{}", GetLogTime(), tag, message);
}

void LogHelper::LogToFile(const std::string& line, bool withStack) {
    const std::scoped_lock held(lock);
    // The flag is tested before `Open`, so a failure report that finds its way back here cannot
    // start another attempt and another report.
    if (!EnableSave || reportingFailure) return;
    if (!logFileWriter && !Open()) return;

    // A line that cannot be written is lost: there is nowhere left to say so.
    std::FILE* file = logFileWriter.get();
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    // Puts the line into the file ahead of its stack trace, which bypasses the buffer, and keeps
    // it should the process die.
    std::fflush(file);
    if ((withStack || EnableStack) && UseHestleEngine) WriteStackTrace(file);
}

bool LogHelper::Open() {
    // Named anew at each attempt. After a failure the writer stays null, so the next line tries
    // again.
    LogFileName = FileNameAt(clock.LocalNow());
    try {
        if (LogFileDir.empty()) LogFileDir = (UseHestleEngine ? dataFolder : Files::InstallFolder()) / DirName;
    } catch (const std::system_error& error) {
        ReportFailure(Prefix + "the persistent data folder could not be read: " + error.what());
        return false;
    }

    std::error_code error;
    std::filesystem::create_directories(LogFileDir, error);
    if (!error) {
        logFileWriter.reset(Files::OpenPrivate(LogFileDir / LogFileName, true));
        if (logFileWriter) return true;
        // Has to follow the failed `OpenPrivate` directly, while errno still holds its reason.
        error.assign(errno, std::generic_category());
    }
    ReportFailure(fmt::format("LogToCache() {}: {}", error.message(), LogFileDir.string()));
    return false;
}

void LogHelper::ReportFailure(const std::string& message) {
    reportingFailure = true;
    try {
        Quorin::Log::Info(message);
    } catch (...) {
        // Without this reset, a listener that throws would leave the flag raised and silence the
        // file for good.
        reportingFailure = false;
        throw;
    }
    reportingFailure = false;
}

} // namespace Quorin
