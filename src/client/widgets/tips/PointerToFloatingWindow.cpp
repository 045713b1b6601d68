/*
 * Shows an icon's tip at a click or after a long enough press, and hides it when the pointer
 * leaves. OnPointerDown starts the count, OnUpdate advances it and OnPointerUp ends it. The text,
 * style and condition come from the subclass.
 */
#include "client/widgets/tips/PointerToFloatingWindow.h"

#include "client/shell/views/UIExt.h"
#include "client/widgets/UIFloatingWindow.h"
#include "engine/input/Input.h"

namespace Quorin {

void PointerToFloatingWindow::ShowTips() {
    if (!ShowCondition()) return;
    const std::string tip = FloatingTip();
    if (tip.empty()) return;
    const auto show = style() == FloatingStyle::White ? UIExt::WhiteFloatingTip : UIExt::FloatingTip;
    show(*this, tip, true, Input::Instance().PointerPosition());
    showing = true;
}

void PointerToFloatingWindow::HideTips() {
    showing = false;
    if (ShowCondition()) UIExt::HideFloatingTip();
}

void PointerToFloatingWindow::OnPointerDown(const PointerEvent&) {
    if (optype() == OpType::Press) down = true;
}

void PointerToFloatingWindow::OnPointerUp(const PointerEvent&) {
    down = false;
    countTime = 0;
}

void PointerToFloatingWindow::OnPointerExit(const PointerEvent& event) {
    // The tip takes the pointer where it covers the icon; it goes itself when the pointer leaves it.
    if (event.Target && event.Target->GetInParents<GeneralFloatingWindow>()) return;
    if (showing) HideTips();
}

void PointerToFloatingWindow::OnUpdate(float deltaTime) {
    if (!down) return;
    countTime += deltaTime;
    if (countTime < TimeTrige) return;
    // Ends the count before the tip is shown, so holding on does not show it again. With the
    // default 0.5 and updates of 0.25 seconds, the second update gets here.
    down = false;
    ShowTips();
}

} // namespace Quorin
