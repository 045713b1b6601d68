/*
 * Creates the channel's SDK manager and, if that leaves the server address empty, starts an
 * account server within the game. `Init` therefore has to run before `EnsureAccountServer`.
 */
#include "client/account/PlatformMgr.h"

#include "client/account/MiSDKMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/reporting/DamagedFileNotice.h"
#include "engine/system/System.h"
#include "framework/Log.h"
#include "standins/LocalAccountServer.h"

namespace Quorin {

std::string_view PlatformName(Platform platform) {
    // Indexed by the enum's value, so the names must keep the order of `Platform`. A value past
    // the end makes `at` throw.
    constexpr std::array names{"PC",       "Steam",    "Android",  "TapTap", "Google",
                               "BiliBili", "IphoneCN", "IphoneEn", "HYKB",   "Mi"};
    return names.at(static_cast<std::size_t>(platform));
}

void PlatformMgr::Init() {
    SDKManager = std::make_unique<MiSDKMgr>();
    SDKManager->Init();
}

void PlatformMgr::EnsureAccountServer(GameCore& core) {
    PlatformSetting& setting = PlatformSetting::Instance();
    if (!setting.RemoteServer.empty()) return;
    try {
        auto& server =
            core.Emplace<LocalAccountServer>("LocalAccountServer", core.Clock, System::Instance().DataFolder);
        // Looks for the notice when damage is found, as there may be no instance then.
        server.Accounts().Damaged = [](const std::filesystem::path& file, const std::filesystem::path& kept) {
            if (DamagedFileNotice::HasInstance()) DamagedFileNotice::Instance().Report(file, kept);
        };
        // Set only once the server exists. If `Emplace` throws, the address stays empty and the
        // reason is kept in `LocalServerFailure`.
        setting.RemoteServer = LocalAccountServer::Address;
        setting.srvPort = server.ListeningPort();
    } catch (const std::exception& error) {
        LocalServerFailure = error.what();
        Log::Warning("the local account server did not start: " + *LocalServerFailure);
    }
}

} // namespace Quorin
