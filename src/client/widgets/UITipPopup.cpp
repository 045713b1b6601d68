#include "client/widgets/UITipPopup.h"

#include "client/shell/View.h"

namespace Quorin {

void UITipPopup::ShowTip(const std::string& key, Action action) {
    Text->SetPhrase(key);
    afterClose = std::move(action);
    Invoke(Duration, [this] { ClosePopup(); });
}

void UITipPopup::ClosePopup() {
    UIViewManager::Ins().CloseUIView(UIViewName::UITipPopup);
    if (const Action action = std::exchange(afterClose, nullptr)) action();
}

} // namespace Quorin
