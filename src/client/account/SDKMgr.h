#pragma once

#include "framework/SingleInstance.h"

namespace Quorin {

/// The glue to a store channel's SDK.
class SDKMgr : public SingleInstance<SDKMgr> {
public:
    virtual ~SDKMgr() = default;

    virtual void Init() {}
    /// Every frame.
    virtual void UpDate() {}
    virtual void PressEscape() {}
    /// The player logged out: the channel's own login, where it keeps one, ends too.
    virtual void Logout() {}
};

// The channels that need none.
class BiliBiliSDKMgr final : public SDKMgr {};
class TapTapSDKMgr final : public SDKMgr {};
class GoogleSDKMgr final : public SDKMgr {};
class SteamSDKMgr final : public SDKMgr {};
class NoobSDKMgr final : public SDKMgr {};
class HYKBSdk final : public SDKMgr {};

} // namespace Quorin
