#pragma once

#include "client/account/views/LoginForms.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

class InputField;

/// A form that only registers. It has no path: whoever wants it builds its layout.
class RegisterView final : public UIContent {
public:
    InputField* AccountInput = nullptr;
    InputField* PasswordInput = nullptr;
    InputField* ConfirmPasswordInput = nullptr;
    Button* ConfirmBtn = nullptr;
    Button* CloseBtn = nullptr;
    Action Action_Success;

    void EndAccount(const std::string& text) { data.Account = text; }
    void EndPassword(const std::string& text) { data.PassWord = text; }
    void EndConfirm(const std::string& text) { data.ConfirmPassWord = text; }
    void ConfirmRegister();
    void CloseView();

private:
    void OnCreate() override;

    RegisterData data;
};

Node& RegisterViewLayout(RegisterView& view);

} // namespace Quorin
