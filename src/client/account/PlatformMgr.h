#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/account/SDKMgr.h"
#include "framework/account/AccountProtocol.h"

namespace Quorin {

class GameCore;

std::string_view PlatformName(Platform platform);

class PlatformMgr : public SingleInstance<PlatformMgr> {
public:
    Platform CurrentPlatform = Platform::Mi;
    std::unique_ptr<SDKMgr> SDKManager;
    /// Why the game's own account server did not start.
    std::optional<std::string> LocalServerFailure;

    void Init();
    /// If `Init` has left no account server's address, adds the game's own server to the core and points at that.
    void EnsureAccountServer(GameCore& core);
};

namespace PlatformUtils {
inline PlatformMgr& PM() {
    return PlatformMgr::Instance();
}
} // namespace PlatformUtils

} // namespace Quorin
