#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// A question or a notice. Open it with `UIExt::GeneralPopup`.
class GeneralPopup final : public UIContent {
public:
    /// The path of the same popup on the canvas of tips, for a notice that a screen opening after it must not cover.
    static constexpr char AboveScreens[] = "GeneralPopupAboveScreens";

    Text* Title = nullptr;
    Text* Desc = nullptr;
    Button* ConfirmBtn = nullptr;
    Button* BackBtn = nullptr;

    /// The texts are shown as they are.
    void ShowGeneralPopup(const std::string& title, const std::string& desc, Action onConfirm, bool withBackBtn,
                          Action onBack);
    void ClickConfirm() { CloseAndRun(onConfirm); }
    void ClickBack() { CloseAndRun(onBack); }

private:
    /// By value: the action may show this popup again, with other actions.
    void CloseAndRun(Action action);

    Action onConfirm;
    Action onBack;
};

Node& GeneralPopupLayout(GeneralPopup& view);

} // namespace Quorin
