#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "framework/Log.h"

namespace Quorin {

/// Copies the log stream to "Player.log" in a folder, line by line. The last run's log becomes "Player-prev.log".
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& folder);

    const std::filesystem::path Path;

private:
    void Write(std::string_view message, std::string_view detail, LogType type);

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> file;
    Subscriptions subscriptions;
};

} // namespace Quorin
