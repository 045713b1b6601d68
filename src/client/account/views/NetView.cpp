/*
 * Switches one view between a waiting mask and a reconnect panel, and logs in again on request.
 * ShowReTry stores the account and the actions that ReTry later reads, so a click on the button
 * repeats the attempt with the same values.
 */
#include "client/account/views/NetView.h"

#include "client/account/AccountManager.h"
#include "client/account/TranslateServerCode.h"
#include "client/shell/View.h"
#include "data/ClientConfig.h"
#include "engine/application/Application.h"

namespace Quorin {

NetView& NetView::Open(CanvasType canvas) {
    return *UIViewManager::Ins().OpenView<NetView>(UIViewName::NetView, canvas);
}

void NetView::OnCreate() {
    BtnExitGame->Clicked.Add(this, &NetView::Exit);
    BtnReTry->Clicked.Add(this, &NetView::ReTry);
}

void NetView::ShowNetWait(bool show) {
    UIExt::SetActive(this, show);
    ObjNetMask->SetActive(show);
    // Mask and panel exclude each other, so showing the mask also takes the panel away.
    ObjRetry->SetActive(false);
}

void NetView::ShowReTry(bool automatic, std::optional<std::string> accountID, Action success, Action fail) {
    AccountID = std::move(accountID);
    Action_Success = std::move(success);
    Action_Fail = std::move(fail);
    // Both texts are set anew each time, because ShowRefusal may have replaced them.
    TitleTxt->SetPhrase("ConnectionTitle");
    InfoText->SetPhrase("无法连接到服务器");
    ObjRetry->SetActive(!automatic);
    UIExt::SetActive(this, !automatic);
    // ReTry reads the fields stored above, so it must come after them.
    automatic ? ReTry() : ObjNetMask->SetActive(false);
}

// Changes only the texts, so call it after ShowReTry, which shows the panel and would overwrite
// them.
void NetView::ShowRefusal(const std::string& code) {
    const std::string reason = ClientConfig::Translation(TranslateServerCode::Text(code));
    TitleTxt->SetPhrase("LoginRefusedTitle");
    InfoText->SetText(
        fmt::format(fmt::runtime(ClientConfig::Translation("LoginRefused")), TranslateServerCode::Excerpt(reason)));
}

/// The callbacks hold copies of the actions, which may replace themselves, and may outlive this view.
void NetView::ReTry() {
    AccountManager& account = AccountManager::Instance();
    // An account given to ShowReTry goes before the one that is logged in. With neither there is
    // nobody to reconnect, and the view hides.
    const auto id = AccountID ? AccountID : account.AccountID();
    if (!id) return UIExt::Hide(this);
    account.ReqLogin(
        LoginType::ReOnline, *id, std::nullopt,
        [success = Action_Success] {
            if (success) success();
            UIViewManager::Ins().CloseUIView(UIViewName::NetView);
        },
        [fail = Action_Fail](const std::string&) {
            if (fail) fail();
        });
}

void NetView::Exit() {
    Application::Instance().Quit();
}

} // namespace Quorin
