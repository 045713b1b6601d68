#pragma once

#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/Log.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Clock;

/// Turns every logged error, assertion and exception into a screenshot and a text in the data folder's "Error".
/// A report is uploaded, and then deleted, only if `PlatformSetting` names a server. The player sees nothing.
class BugReporter final : public Behaviour, public SingleInstance<BugReporter> {
public:
    static constexpr std::size_t KeptEntries = 16;

    explicit BugReporter(const Clock& clock);
    /// Waits for the uploads, which time out by themselves.
    ~BugReporter() override;

    /// Files a report at the end of the frame. Before the reporter exists, it is dropped.
    static void SaveAndSendError(std::string_view message, std::string_view stackTrace = {});

    const std::filesystem::path SaveErrorPath;
    /// Each request, at once.
    Event<std::string_view /*message*/> Requested;

    bool IsUploading() const { return !uploads.empty(); }

private:
    struct Upload;

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnLogged(std::string_view message, std::string_view stackTrace, LogType type);
    void Prune() const;
    Routine Report(std::string errorText, std::filesystem::path saveFolder);
    void File(const std::string& errorText, const std::filesystem::path& saveFolder);

    const Clock& clock;
    std::vector<std::string> serverIP;
    std::list<Upload> uploads;
    bool filing = false;
};

} // namespace Quorin
