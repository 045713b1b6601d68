#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Log.h"

namespace Quorin {

class Clock;

/// The text log of one run of the program: a file named for the time of its first line. Any thread may write lines;
/// the settings are to be changed before that.
class LogHelper {
public:
    LogHelper(std::filesystem::path dataFolder, const Clock& clock);

    /// Covers information lines only.
    bool EnableLog = true;
    bool EnableTime = true;
    bool EnableSave = true;
    /// Asks for a stack trace after every line, as errors do. Traces are written only with `UseHestleEngine`.
    bool EnableStack = false;
    std::string DirName = "TessorLog";
    /// If emptied, it becomes `DirName` in the data folder (with `UseHestleEngine`) or else in the install folder.
    std::filesystem::path LogFileDir;
    std::string LogFileName;
    std::string Prefix = "> ";
    bool UseHestleEngine = false;

    /// Each takes a message; a tag and a message; or a tag, a format and its arguments.
    template <class... Parts>
    void Log(const Parts&... parts) {
        if (EnableLog) LogToFile("[I]" + GetLogText(parts...), false);
    }
    template <class... Parts>
    void LogWarning(const Parts&... parts) {
        LogToFile("[W]" + GetLogText(parts...), false);
    }
    template <class... Parts>
    void LogError(const Parts&... parts) {
        LogToFile("[E]" + GetLogText(parts...), true);
    }

    /// A handler for `Log::Received`.
    void LogFromHestle(std::string_view message, std::string_view stackTrace, LogType type);
    /// How a message of the log stream reads in the file and on the console. None for warnings, which both drop.
    static std::optional<std::string> Describe(std::string_view message, std::string_view stackTrace, LogType type);

    std::string GetLogTime() const;
    std::string GetLogText(std::string_view message) const;
    std::string GetLogText(std::string_view tag, std::string_view message) const;
    template <class First, class... Rest>
    std::string GetLogText(std::string_view tag, std::string_view format, const First& first,
                           const Rest&... rest) const {
        return GetLogText(tag, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void LogToFile(const std::string& line, bool withStack);
    bool Open();
    void ReportFailure(const std::string& message);

    std::filesystem::path dataFolder;
    const Clock& clock;
    std::unique_ptr<std::FILE, CloseFile> logFileWriter;
    std::recursive_mutex lock;
    /// The log stream may lead back here, and a failure must not try the file again.
    bool reportingFailure = false;
};

} // namespace Quorin
