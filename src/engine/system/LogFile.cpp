/*
 * Writes log messages to a file, and all but plain ones to stderr as well. The constructor moves
 * the earlier log away before it opens the new one, and subscribes last, when `file` is ready for
 * Write.
 */
#include "engine/system/LogFile.h"

#include <array>

#include <fmt/format.h>

#include "framework/Files.h"

namespace Quorin {

LogFile::LogFile(const std::filesystem::path& folder) : Path(folder / "Player.log") {
    // Keeps a first run, which has no earlier log, from throwing.
    std::error_code noEarlierLog;
    std::filesystem::rename(Path, folder / "Player-prev.log", noEarlierLog);
    file.reset(Files::OpenPrivate(Path, false));
    subscriptions.Listen(Log::Received(), this, &LogFile::Write);
}

void LogFile::Write(std::string_view message, std::string_view detail, LogType type) {
    // Indexed by the value of LogType, so the order must follow that enum.
    static constexpr std::array marks{"Error: ", "Assertion failed: ", "Warning: ", "", "Exception: "};
    const auto text = fmt::format("{}{}\n{}{}", marks.at(static_cast<std::size_t>(type)), message, detail,
                                  detail.empty() ? "" : "\n");

    if (type != LogType::Log) std::fputs(text.c_str(), stderr);
    if (!file) return;
    std::fputs(text.c_str(), file.get());
    // Flushed each time, so that a crash does not take buffered messages with it.
    std::fflush(file.get());
}

} // namespace Quorin
