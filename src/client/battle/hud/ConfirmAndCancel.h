#pragma once

#include "client/shell/views/NetworkedView.h"

namespace Quorin {

/// The bar that says what an input layer is waiting for.
class ConfirmAndCancel final : public Behaviour {
public:
    Text* TipInfo = nullptr;
    Button *BtnConfirm = nullptr, *BtnCancel = nullptr;
    Action Action_Confirm, Action_Cancel;

    /// `tips` is a translation key; an empty one keeps the last.
    void Show(const std::string& tips, bool showConfirm, bool showCancel);
    void Close();

private:
    void OnCreate() override;
};

Node& ConfirmAndCancelLayout(ConfirmAndCancel& view);

} // namespace Quorin
