/*
 * Collects the registration form as the player finishes editing each field, and sends it on
 * confirmation. ConfirmRegister reads only the collected data, never the inputs, so a text counts
 * once its EditingEnded event has come.
 */
#include "client/account/views/RegisterView.h"

#include "client/account/AccountManager.h"
#include "client/shell/View.h"
#include "engine/ui/InputField.h"

namespace Quorin {

void RegisterView::OnCreate() {
    Listen(AccountInput->EditingEnded, &RegisterView::EndAccount);
    Listen(PasswordInput->EditingEnded, &RegisterView::EndPassword);
    Listen(ConfirmPasswordInput->EditingEnded, &RegisterView::EndConfirm);
    Listen(ConfirmBtn->Clicked, &RegisterView::ConfirmRegister);
    Listen(CloseBtn->Clicked, &RegisterView::CloseView);
}

void RegisterView::ConfirmRegister() {
    if (const char* complaint = data.Complaint()) return UIExt::TipPopup(complaint);
    AccountManager::Instance().ReqLogin(LoginType::Regist, data.Account, data.PassWord, Action_Success);
}

void RegisterView::CloseView() {
    // Hides itself instead of going through the view manager, since it is not opened by a name
    // there.
    UIExt::Hide(this);
}

} // namespace Quorin
