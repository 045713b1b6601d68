/*
 * Shows a prompt with two optional buttons and passes their clicks, which the guide can also ask
 * for, to whatever actions the owner has set.
 */
#include "client/battle/hud/ConfirmAndCancel.h"

#include "client/shell/View.h"
#include "client/shell/input/GuideManager.h"
#include "client/widgets/Widget.h"

namespace Quorin {

void ConfirmAndCancel::OnCreate() {
    // The actions are looked up at the click, not here, so the owner may replace them at any time.
    AddClickOp(*BtnConfirm, OpDefine::OnClickConfirm, [this] { CallIfSet(Action_Confirm); });
    AddClickOp(*BtnCancel, OpDefine::OnClickCancel, [this] { CallIfSet(Action_Cancel); });
    GuideManager::Instance().AddGuideTarget(OpDefine::OnClickConfirm, *BtnConfirm);
    GuideManager::Instance().AddGuideTarget(OpDefine::OnClickCancel, *BtnCancel);
}

void ConfirmAndCancel::Show(const std::string& tips, bool showConfirm, bool showCancel) {
    if (!tips.empty()) TipInfo->SetPhrase(tips);
    UIExt::Show(this);
    UIExt::SetActive(BtnConfirm, showConfirm);
    UIExt::SetActive(BtnCancel, showCancel);
}

void ConfirmAndCancel::Close() {
    UIExt::Hide(this);
}

} // namespace Quorin
