/*
 * Fills the card popup and closes it when its button is clicked.
 */
#include "client/screens/run/events/DestinyCardInfoPopup.h"

#include "client/shell/View.h"
#include "progression/run/DestinyCard.h"

namespace Quorin {

void DestinyCardInfoPopup::OnCreate() {
    AddClickOp(*CloseBtn, [this] { Click_CloseBtn(); });
}

void DestinyCardInfoPopup::ShowDestinyCardInfo(DestinyCardPtr card) {
    CurDestinyCard = std::move(card);
    DestinyCardInfo->SetDestinyCard(CurDestinyCard);
    // Read through the member, since the parameter has been moved from by now.
    FinishedMarkObj->SetActive(CurDestinyCard->Finished);
}

void DestinyCardInfoPopup::Click_CloseBtn() {
    UIExt::Hide(this);
}

} // namespace Quorin
