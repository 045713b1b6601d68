/*
 * Shows the fanfare, then closes it by timer and runs the caller's action.
 */
#include "client/widgets/SuccessAni.h"

#include "client/shell/View.h"

namespace Quorin {

void SuccessAni::ShowAni(const std::string& tip, Action action, bool withStar) {
    Text->SetPhrase(tip);
    Stars->SetActive(withStar);
    afterClose = std::move(action);
    Invoke(Duration, [this] { ClosePopup(); });
}

void SuccessAni::ClosePopup() {
    UIViewManager::Ins().CloseUIView(UIViewName::SuccessPopupAnimation);
    // Emptied before the call, so a new callback set by the action survives.
    CallIfSet(std::exchange(afterClose, nullptr));
}

} // namespace Quorin
