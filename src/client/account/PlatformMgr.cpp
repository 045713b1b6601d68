#include "client/account/PlatformMgr.h"

#include "client/account/MiSDKMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/shell/app/GameCore.h"
#include "engine/system/System.h"
#include "framework/Log.h"
#include "standins/LocalAccountServer.h"

namespace Quorin {

std::string_view PlatformName(Platform platform) {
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
        const auto& server =
            core.Emplace<LocalAccountServer>("LocalAccountServer", core.Clock, System::Instance().DataFolder);
        setting.RemoteServer = LocalAccountServer::Address;
        setting.srvPort = server.ListeningPort();
    } catch (const std::exception& error) {
        LocalServerFailure = error.what();
        Log::Warning("the local account server did not start: " + *LocalServerFailure);
    }
}

} // namespace Quorin
