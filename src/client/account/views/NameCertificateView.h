#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class InputField;

/// Sends a real name and an ID number to the account server.
class NameCertificateView final : public UIContent {
public:
    InputField* NameInput = nullptr;
    InputField* IDCardInput = nullptr;
    Button* ConfirmBtn = nullptr;
    Button* CloseBtn = nullptr;
    /// Runs when the view closes, whatever came of it.
    Action Action_Certificated;
    bool EnableVisitor = false;

    void ShowData(Action certificated);
    void Click_ConfirmBtn();
    void Close();

private:
    void OnCreate() override;
    /// The tip for what is wrong with the inputs, or null.
    const char* Complaint() const;
    void OnVerdict(bool certified, const std::string& code);

    bool waitMsg = false;
};

Node& NameCertificateViewLayout(NameCertificateView& view);

} // namespace Quorin
