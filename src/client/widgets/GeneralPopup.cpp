/*
 * Fills the popup with its texts and actions, and runs the action of the pressed button.
 */
#include "client/widgets/GeneralPopup.h"

#include "client/shell/View.h"

namespace Quorin {

void GeneralPopup::ShowGeneralPopup(const std::string& title, const std::string& desc, Action confirm, bool withBackBtn,
                                    Action back) {
    Title->SetText(title);
    Desc->SetText(desc);
    onConfirm = std::move(confirm);
    onBack = std::move(back);
    UIExt::SetActive(BackBtn, withBackBtn);
}

void GeneralPopup::CloseAndRun(Action action) {
    // Closing comes first, since a close after the action would take away a popup that the action
    // had just opened.
    UIViewManager::Ins().CloseUIView(*this);
    if (action) action();
}

} // namespace Quorin
