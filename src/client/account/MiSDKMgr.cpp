/*
 * Runs the channel's login and keeps its outcome in `UID` and `LoginFailed`. `Init` must come
 * first: it creates `activity`, which `StartLogin` and `UserAgreePrivacy` use without a test, and
 * it sets the server address that `PlatformMgr::EnsureAccountServer` checks.
 */
#include "client/account/MiSDKMgr.h"

#include <utility>

#include "client/account/PlatformSetting.h"
#include "client/shell/reporting/DamagedFileNotice.h"
#include "engine/system/System.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

void MiSDKMgr::Init() {
    activity.emplace(System::Instance().DataFolder);
    resumed = false;
    PlatformSetting& setting = PlatformSetting::Instance();
    setting.DatabaseName = "quorinxiaomi";
    setting.srvPort = setting.ChannelPort;
    setting.RemoteServer = setting.ChannelServer;
}

void MiSDKMgr::UserAgreePrivacy() {
    System::Instance().Preferences.SetInt(PrivacyKey, 1);
    activity->userAgreed();
}

void MiSDKMgr::StartLogin() {
    // Reset before the call, since the listener may have set both by the time `startLogin`
    // returns.
    UID.clear();
    LoginFailed = false;
    activity->startLogin(listener);
    if (!DamagedFileNotice::HasInstance()) return;
    DamagedFileNotice& notice = DamagedFileNotice::Instance();
    if (activity->DamagedUserKept) notice.Report(activity->File(), *activity->DamagedUserKept);
    if (!activity->DrewUser) return;
    for (const auto& folder : FakeSessionContainer::SaveFoldersOtherThan(UID))
        notice.Report(DamagedFileNotice::OtherSaves(folder, activity->File()));
}

bool MiSDKMgr::ResumeSession() {
    // The exchange stands first, so the first call uses up the chance even without a session.
    // Later calls give false until `Init` runs again.
    return !std::exchange(resumed, true) && activity && activity->hasSession();
}

void MiSDKMgr::LoginListener::onLoginFinished(int code, const std::string& uid, const std::string&) {
    if (code == Succeeded)
        Instance().LoginSucceed(uid);
    else
        Instance().LoginFailed = true;
}

} // namespace Quorin
