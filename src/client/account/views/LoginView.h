/*
 * Declares the password form, whose one mode flag decides whether it logs in or registers. The
 * layout binds the widget pointers, and the handlers use them unchecked, so the layout must have
 * run before OnCreate.
 */
#pragma once

#include "client/shell/views/UIContent.h"
#include "framework/account/AccountProtocol.h"

namespace Quorin {

class InputField;
class Toggle;

/// Logs in or registers with a password: for channels whose store has no accounts.
class LoginView final : public UIContent {
public:
    /// In the preferences.
    static constexpr char IDAtoSetKey[] = "AutoSetID";
    /// In the credential store.
    static constexpr char PsdAutoSetKey[] = "AutoSetPsd";

    InputField* AccountInput = nullptr;
    InputField* PasswordInput = nullptr;
    InputField* ConfirmPWDInput = nullptr;
    Button* LogInBtn = nullptr;
    Button* RegisterBtn = nullptr;
    Button* ConfirmRegisterBtn = nullptr;
    Button* ReturnLogin = nullptr;
    // Its click is subscribed in the layout, not in OnCreate like those of the other buttons.
    Button* ExitGameBtn = nullptr;
    Button* UserAgreement = nullptr;
    Button* PrivacyPolicy = nullptr;
    Toggle* RemeberIDToggle = nullptr;
    Toggle* RemeberPsdToggle = nullptr;
    Toggle* AgreeToggle = nullptr;
    Text* TitleTxt = nullptr;
    // Holds the whole field around ConfirmPWDInput, so that it can be hidden as one.
    Node* ConfirmPwdObj = nullptr;
    Node* UserAgreementObj = nullptr;
    // Runs after a login has succeeded and the view was told to close; may be empty.
    Action Action_afterLogin;
    // The same for a registration.
    Action Action_Register;

    /// Otherwise it registers.
    bool LoginMode() const { return mode; }
    void SetLoginMode(bool value);
    void GoLogIn() { SetLoginMode(true); }
    void GoRegister() { SetLoginMode(false); }
    void ConfirmLogin();
    void Register();
    void Click_UserAgreement();
    void Click_PrivacyPolicy();
    void ExitGame();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Submit(LoginType type, Action LoginView::*after);
    void RememberOrForget() const;

    // Change it through SetLoginMode, or the visible widgets no longer match it.
    bool mode = true;
};

Node& LoginViewLayout(LoginView& view);

} // namespace Quorin
