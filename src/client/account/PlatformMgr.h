#pragma once

#include <memory>
#include <string_view>
#include "framework/SingleInstance.h"

namespace Quorin {

enum class Platform { PC, Steam, Android, TapTap, Google, BiliBili, IphoneCN, IphoneEn, HYKB, Mi };

std::string_view PlatformName(Platform platform);

/// The glue to a store channel's SDK.
class SDKMgr {
public:
    virtual ~SDKMgr() = default;
    virtual void UpDate() {}
    virtual void PressEscape() {}
};

class PlatformMgr : public SingleInstance<PlatformMgr> {
public:
    Platform CurrentPlatform = Platform::Mi;
    std::unique_ptr<SDKMgr> SDKManager;

    void Init();
};

} // namespace Quorin
