/*
 * Keeps no selected flag: the active state of the tick node is the state itself, so SelectObj has
 * to be bound before either accessor runs. The hover class at the end relies on bg in the same
 * way.
 */
#include "client/widgets/controls/SelectFrame.h"

#include "client/shell/View.h"
#include "client/theme/Theme.h"

namespace Quorin {

void SelectFrame::OnCreate() {
    AddClickOp(*Btn, [this] { CallIfSet(Action_OnClick, id); });
}

bool SelectFrame::IsSelected() const {
    return SelectObj->IsActive();
}

void SelectFrame::SetSelect(bool select) {
    SelectObj->SetActive(select);
}

Node& SelectFrameLayout(SelectFrame& view) {
    using namespace Ui;
    const Element box = Slot(48, 48).Add(Symbol("Check", 40).Colored(Palette::Sun).Hidden().Bind(view.SelectObj));
    return Pressable(Row(box, Paragraph().Bind(view.Label)).Gap(14)).Blocking(TouchSize).Bind(view.Btn);
}

void NewGamePopupBtn::OnPointerEnter(const PointerEvent&) {
    UIExt::Show(bg);
}

void NewGamePopupBtn::OnPointerExit(const PointerEvent&) {
    UIExt::Hide(bg);
}

} // namespace Quorin
