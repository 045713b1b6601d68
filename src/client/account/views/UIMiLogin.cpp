#include "client/account/views/UIMiLogin.h"

#include <utility>

#include "client/account/AccountManager.h"
#include "client/account/MiSDKMgr.h"
#include "client/account/views/NetView.h"
#include "client/shell/View.h"
#include "engine/scene/Routines.h"

namespace Quorin {

void UIMiLogin::OnCreate() {
    LoginBtn->Clicked.Add(this, &UIMiLogin::StartLogin);
}

/// Hiding the view has ended any wait. A player who is still logged in to the store is not asked again; a failure
/// then leaves the view waiting for the button.
void UIMiLogin::OnEnable() {
    waiting = false;
    resume = MiSDKMgr::Instance().ResumeSession();
}

void UIMiLogin::OnUpdate(float) {
    if (std::exchange(resume, false)) StartLogin();
}

void UIMiLogin::StartLogin() {
    if (std::exchange(waiting, true)) return;
    StopAllRoutines();
    MiSDKMgr::Instance().StartLogin();
    StartRoutine(AwaitStore());
}

Routine UIMiLogin::AwaitStore() {
    const MiSDKMgr& store = MiSDKMgr::Instance();
    while (store.UID.empty() && !store.LoginFailed) co_yield NextFrame;
    waiting = false;
    if (store.LoginFailed) {
        UIExt::TipPopup("StoreLoginFailed");
        co_return;
    }
    UIViewManager::Ins().CloseUIView(UIViewName::UIMiLogin);
    // Should the reconnection fail too, the menu must not be left open to nobody's saves: the login comes back.
    AccountManager::Instance().ReqLogin(
        LoginType::Channel, store.UID, std::nullopt, {}, [uid = store.UID](const std::string&) {
            NetView& panel = NetView::Open();
            panel.ShowReTry(false, uid, {}, [] { AccountManager::Instance().OpenLogInView(); });
            // A refusal is no lost connection, and the player must hear why.
            if (const auto& code = AccountManager::Instance().LastRefusal) panel.ShowRefusal(*code);
        });
}

} // namespace Quorin
