#pragma once

#include <optional>

#include "client/account/SDKMgr.h"
#include "standins/LocalStoreSdk.h"

namespace Quorin {

/// The channel of this build.
class MiSDKMgr final : public SDKMgr {
public:
    /// The preference that records the player's consent.
    static constexpr char PrivacyKey[] = "MiPrivacy";

    static MiSDKMgr& Instance() { return dynamic_cast<MiSDKMgr&>(SDKMgr::Instance()); }

    /// The channel's user; empty until a login succeeds.
    std::string UID;
    /// Whether the last login ended without a user.
    bool LoginFailed = false;

    void Init() override;
    void PressEscape() override { activity->pressEscape(); }
    void UserAgreePrivacy();
    void StartLogin();
    /// True once a launch, when the store has kept a login from an earlier one: the login view then starts by itself.
    bool ResumeSession();
    void Logout() override {
        if (activity) activity->logout();
    }
    void LoginSucceed(const std::string& uid) { UID = uid; }

private:
    class LoginListener final : public LoginProgressListener {
    public:
        void onLoginFinished(int code, const std::string& uid, const std::string& token) override;
    };

    std::optional<LocalStoreSdk> activity;
    LoginListener listener;
    bool resumed = false;
};

} // namespace Quorin
