#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/Clock.h"
#include "framework/Log.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// What progression needs of the program around it. As it stands it suits tools and tests; the client overrides it.
class ProgressionHost : public SingleInstance<ProgressionHost> {
public:
    ProgressionHost(Quorin::Clock& clock, std::filesystem::path dataFolder)
        : Clock(clock), DataFolder(std::move(dataFolder)) {}
    virtual ~ProgressionHost() = default;

    Quorin::Clock& Clock;
    /// The persistent data folder, under which the saves lie.
    const std::filesystem::path DataFolder;

    /// The account that is signed in.
    virtual std::optional<std::string> AccountID() const { return std::nullopt; }
    /// Raises a bug report.
    virtual void SaveAndSendError(std::string_view message, std::string_view detail) {
        Log::Write(LogType::Error, message, detail);
    }
    virtual void SetPreference(const std::string& /*key*/, int /*value*/) {}
    /// A file of the player's progress that could not be read, and where its bytes are kept now (the same path while
    /// it still lies in place). The player must hear of it: an unread slot looks like an empty one.
    virtual void ReportDamaged(const std::filesystem::path& file, const std::filesystem::path& kept) {
        Log::Warning("cannot read " + file.string() + ", kept as " + kept.string());
    }
};

} // namespace Quorin
