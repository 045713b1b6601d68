/*
 * Runs one form in two modes, login and registration. OnEnable fills it from what was remembered,
 * SetLoginMode switches the visible parts, and ConfirmLogin or Register checks the input before
 * Submit sends it. Submit re-reads the input fields, so the form objects serve only for the check.
 * On success the view closes and the action of that mode runs.
 */
#include "client/account/views/LoginView.h"

#include "client/account/AccountManager.h"
#include "client/account/PlatformSetting.h"
#include "client/account/views/LoginForms.h"
#include "client/shell/View.h"
#include "engine/application/Application.h"
#include "engine/system/CredentialStore.h"
#include "engine/system/System.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace Quorin {

void LoginView::OnCreate() {
    AddClickOp(*LogInBtn, [this] { ConfirmLogin(); });
    AddClickOp(*ConfirmRegisterBtn, [this] { Register(); });
    AddClickOp(*RegisterBtn, [this] { GoRegister(); });
    AddClickOp(*ReturnLogin, [this] { GoLogIn(); });
    AddClickOp(*UserAgreement, [this] { Click_UserAgreement(); });
    AddClickOp(*PrivacyPolicy, [this] { Click_PrivacyPolicy(); });
}

void LoginView::OnEnable() {
    const Preferences& preferences = System::Instance().Preferences;
    // Read once, so that the toggle and the password field below agree on whether a password was
    // stored.
    const auto password = CredentialStore::Instance().Get(PsdAutoSetKey);
    SetLoginMode(true);
    // Consent is not remembered: it must be given again each time the view is enabled.
    AgreeToggle->SetOn(false);
    // No separate flag is kept for either toggle: a stored entry means that it is on.
    RemeberIDToggle->SetOn(preferences.HasKey(IDAtoSetKey));
    RemeberPsdToggle->SetOn(password.has_value());
    if (RemeberIDToggle->IsOn()) AccountInput->SetText(preferences.GetString(IDAtoSetKey));
    PasswordInput->SetText(password.value_or(""));
    ConfirmPWDInput->SetText("");
}

// The single place that changes the mode, so the buttons, the repeated password, the consent block
// and the title stay in step with it.
void LoginView::SetLoginMode(bool value) {
    mode = value;
    UIExt::SetActive(RegisterBtn, mode);
    UIExt::SetActive(LogInBtn, mode);
    UIExt::SetActive(ConfirmPwdObj, !mode);
    UIExt::SetActive(ConfirmRegisterBtn, !mode);
    UIExt::SetActive(ReturnLogin, !mode);
    UIExt::SetActive(UserAgreementObj, !mode);
    TitleTxt->SetPhrase(mode ? "登录游戏" : "注册账号");
}

void LoginView::ConfirmLogin() {
    LogInData data;
    data.Account = AccountInput->GetText();
    data.PassWord = PasswordInput->GetText();
    if (const char* complaint = data.Complaint()) return UIExt::TipPopup(complaint);
    Submit(LoginType::Normal, &LoginView::Action_afterLogin);
}

void LoginView::Register() {
    // Consent is checked before the fields, so without it the player sees this tip even if the
    // form is empty.
    if (!AgreeToggle->IsOn()) return UIExt::TipPopup("需要详细阅读并同意用户协议及隐私保护声明");
    RegisterData data;
    data.Account = AccountInput->GetText();
    data.PassWord = PasswordInput->GetText();
    data.ConfirmPassWord = ConfirmPWDInput->GetText();
    if (const char* complaint = data.Complaint()) return UIExt::TipPopup(complaint);
    Submit(LoginType::Regist, &LoginView::Action_Register);
}

// Takes a pointer to the member, not the action itself, so the action is looked up on success and
// may still be set while the request is under way.
void LoginView::Submit(LoginType type, Action LoginView::*after) {
    // Happens before the answer arrives, so the player's choice is kept whether or not the login
    // succeeds.
    RememberOrForget();
    AccountManager::Instance().ReqLogin(type, AccountInput->GetText(), PasswordInput->GetText(),
                                        WhileAlive([this, after] {
                                            UIViewManager::Ins().CloseUIView(UIViewName::LoginView);
                                            // Runs a copy, so the action may replace the member it
                                            // came from. An empty action is skipped.
                                            if (const Action action = this->*after) action();
                                        }));
}

// A toggle that is off deletes the stored entry, which also makes OnEnable show it as off next
// time. The account goes to the preferences, the password only to the credential store.
void LoginView::RememberOrForget() const {
    Preferences& preferences = System::Instance().Preferences;
    if (RemeberIDToggle->IsOn())
        preferences.SetString(IDAtoSetKey, AccountInput->GetText());
    else
        preferences.DeleteKey(IDAtoSetKey);

    if (RemeberPsdToggle->IsOn())
        CredentialStore::Instance().Set(PsdAutoSetKey, PasswordInput->GetText());
    else
        CredentialStore::Instance().Delete(PsdAutoSetKey);
}

void LoginView::Click_UserAgreement() {
    System::Instance().OpenUrl(PlatformSetting::Instance().UserAgreementUrl);
}

void LoginView::Click_PrivacyPolicy() {
    System::Instance().OpenUrl(PlatformSetting::Instance().PrivacyPolicyUrl);
}

void LoginView::ExitGame() {
    Application::Instance().Quit();
}

} // namespace Quorin
