/*
 * Turns logged errors into reports on disk and uploads them if a server is configured. `OnLogged`
 * passes errors to `SaveAndSendError`, which starts the routine `Report`; at the end of the frame
 * that calls `File` to write the screenshot and text and to start a background upload. `OnUpdate`
 * collects finished uploads and deletes the files of those that were sent. What remains in the
 * error folder is thinned out by `Prune` when the reporter is created.
 */
#include "client/shell/reporting/BugReporter.h"

#include <fmt/format.h>

#include <future>

#include "client/account/PlatformMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/shell/app/GameDriver.h"
#include "client/shell/reporting/BugUpload.h"
#include "client/shell/reporting/Confidential.h"
#include "client/shell/views/UIExt.h"
#include "engine/application/Application.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/System.h"
#include "framework/Files.h"
#include "framework/GameVersion.h"
#include "framework/PlayerOpLog.h"
#include "framework/UniqueID.h"
#include "progression/profile/Player.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

namespace fs = std::filesystem;

struct BugReporter::Upload {
    std::future<BugUpload::Outcome> Outcome;
    std::vector<fs::path> DeleteWhenSent;
};

namespace {

std::string ErrorText(std::string_view message, std::string_view stackTrace) {
    return fmt::format("{}\r\n{}\r\nOperatingSystem {}\r\nDeviceType {}\r\nDevVer {}\r\nDataVer {}\r\nChannel {}\r\n",
                       message, stackTrace, Device::OperatingSystem(), Device::Type, GameVersion::CurBuildVer,
                       GameVersion::CurDevVer, PlatformName(PlatformMgr::Instance().CurrentPlatform));
}

// The unique ID keeps reports apart. Month and day follow without leading zeros, as in "_3_7".
std::string ReportName(const Clock& clock) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(clock.LocalNow()));
    return fmt::format("{}_{}_{}", UniqueID::Create(clock), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// Null without a game driver or a running battle. The replay belongs to that battle, so the
// pointer must be used at once and not kept.
const BattleReplay* CurrentReplay() {
    const RunningBattle* battle = GameDriver::HasInstance() ? GameDriver::Instance().Running.get() : nullptr;
    return battle ? &battle->Looper.BattleReplay : nullptr;
}

// Nodes marked `Confidential` are made transparent just for the capture, so the tint changes have
// to enclose the `Screenshot` call.
auto DiscreetScreenshot() {
    const std::vector<Confidential*> secrets = Scene::Instance().Root().GetAllInChildren<Confidential>();
    for (const Confidential* secret : secrets) secret->GetNode().Tint.a = 0;
    auto picture = Application::Instance().Screenshot();
    for (const Confidential* secret : secrets) secret->GetNode().Tint.a = 1;
    return picture;
}

} // namespace

BugReporter::BugReporter(const Clock& clock)
    : SaveErrorPath(System::Instance().DataFolder / "Error"),
      clock(clock),
      serverIP{PlatformSetting::Instance().BugReporterIP, PlatformSetting::Instance().SecondBugReporterIP} {
    // With both addresses empty the list ends up empty, which `File` takes as the sign to keep
    // reports on disk only.
    std::erase(serverIP, "");
}

// Defined here because destroying `uploads` needs the complete `Upload`. A future from
// `std::async` waits in its destructor, so this blocks until running uploads end.
BugReporter::~BugReporter() = default;

void BugReporter::OnCreate() {
    Listen(Log::Received(), &BugReporter::OnLogged);
    Prune();
}

// Deletes the oldest files until the limit is met. Subfolders count as entries but are never
// removed: with a limit of 3, four files and one folder lose the two oldest files. If the folder
// does not exist, the iterator is empty and nothing happens.
void BugReporter::Prune() const {
    // A report is never rewritten, so the time of its last change is that of its creation.
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::size_t entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveErrorPath, ignored)) {
        ++entries;
        if (entry.is_regular_file(ignored)) files.emplace_back(entry.last_write_time(ignored), entry.path());
    }
    std::ranges::sort(files);
    for (auto file = files.begin(); entries > KeptEntries && file != files.end(); ++file, --entries)
        fs::remove(file->second, ignored);
}

void BugReporter::OnLogged(std::string_view message, std::string_view stackTrace, LogType type) {
    if (type != LogType::Log && type != LogType::Warning) SaveAndSendError(message, stackTrace);
}

void BugReporter::SaveAndSendError(std::string_view message, std::string_view stackTrace) {
    if (!HasInstance()) return;
    BugReporter& reporter = Instance();
    // What goes wrong while one report is filed must not ask for the next.
    if (reporter.filing || !reporter.IsActiveAndEnabled()) return;
    reporter.Requested(message);
    reporter.StartRoutine(reporter.Report(ErrorText(message, stackTrace), FakeSessionContainer::SavePath()));
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when the views of the message and stack trace may no longer be valid.
Routine BugReporter::Report(std::string errorText, fs::path saveFolder) {
    co_yield EndOfFrame;
    // Set only while files are being written, so errors logged earlier in the same frame each
    // start a report of their own.
    filing = true;
    try {
        File(errorText, saveFolder);
    } catch (const std::exception& error) {
        Log::Info(fmt::format("cannot file a bug report: {}", error.what()));
    }
    filing = false;
}

// The screenshot and text are written before the server check, so a local report exists even
// without an upload. Their names are unique, while the log copy is one file that each report
// overwrites.
void BugReporter::File(const std::string& errorText, const fs::path& saveFolder) {
    const fs::path& dataFolder = System::Instance().DataFolder;
    const std::string name = ReportName(clock);
    const fs::path screenshot = SaveErrorPath / (name + ".png");
    const fs::path text = SaveErrorPath / (name + ".txt");
    const fs::path log = dataFolder / "Player.log";
    const fs::path logCopy = dataFolder / "PlayerCopy.log";

    Files::Replace(screenshot, DiscreetScreenshot().EncodePng(), Files::Durability::Cached);
    Files::Replace(text, PlayerOpLog::LengthPrefixed(errorText), Files::Durability::Cached);
    PlayerOpLog::SaveLog(dataFolder);
    if (fs::exists(log)) {
        fs::copy_file(log, logCopy, fs::copy_options::overwrite_existing);
        // `copy_file` can carry over the permissions of the source; these make sure that the owner
        // can overwrite the copy next time.
        fs::permissions(logCopy, fs::perms::owner_read | fs::perms::owner_write);
    }
    if (serverIP.empty()) return;

    // The arguments of `std::async` are evaluated on this thread, so `BuildPayload` finishes
    // before the worker starts and only `Send` runs in the background.
    std::vector<BugUpload::Attachment> attachments{
        {ErrorInfoType::Img, "screenshot.png", screenshot},
        {ErrorInfoType::ErrorLog, "errorlog.txt", text},
        {ErrorInfoType::OpLog, "playerop.txt", PlayerOpLog::LogFilePath(dataFolder)},
        {ErrorInfoType::HestleLog, "hestlelog.txt", logCopy},
    };
    // The ID comes from a save file or the cloud, and must not name a file elsewhere.
    if (const Player* me = UIExt::Me(); me && Files::IsPlainName(me->ID))
        attachments.insert(attachments.begin(), {ErrorInfoType::Data, me->ID, saveFolder / me->ID});

    // The bytes are taken here, since the next report rewrites these files and the battle goes on.
    uploads.push_back(
        {std::async(std::launch::async, BugUpload::Send, serverIP, PlatformSetting::Instance().BugReportPort,
                    BugUpload::BuildPayload(attachments, CurrentReplay())),
         {screenshot, text, logCopy}});
}

void BugReporter::OnUpdate(float) {
    uploads.remove_if([](Upload& upload) {
        // A wait of zero only polls, so a slow upload never holds up the frame; it stays in the
        // list for the next update.
        if (upload.Outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // `get` may be called only once on a future, so the entry has to leave the list
        // afterwards.
        const BugUpload::Outcome outcome = upload.Outcome.get();
        for (const std::string& message : outcome.Messages) Log::Info(message);
        std::error_code ignored;
        // After a failed upload the files stay: the screenshot and text until `Prune` removes
        // them, the log copy until the next report overwrites it.
        if (outcome.Sent)
            for (const fs::path& file : upload.DeleteWhenSent) fs::remove(file, ignored);
        return true;
    });
}

} // namespace Quorin
