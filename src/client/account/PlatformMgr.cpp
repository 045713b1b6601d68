#include "client/account/PlatformMgr.h"

namespace Quorin {

std::string_view PlatformName(Platform platform) {
    constexpr std::array names{"PC",       "Steam",    "Android",  "TapTap", "Google",
                               "BiliBili", "IphoneCN", "IphoneEn", "HYKB",   "Mi"};
    return names.at(static_cast<std::size_t>(platform));
}

void PlatformMgr::Init() {}

} // namespace Quorin
