/*
 * Declares a popup that shows one destiny card, with a mark over it if the card is finished.
 */
#pragma once

#include "client/screens/run/events/UIDestinyCard.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Explains a card of the route map.
class DestinyCardInfoPopup final : public UIContent {
public:
    Button* CloseBtn = nullptr;
    UIDestinyCardInfo* DestinyCardInfo = nullptr;
    Node* FinishedMarkObj = nullptr;
    DestinyCardPtr CurDestinyCard;

    // Fills the popup but does not open it. The card must not be null.
    void ShowDestinyCardInfo(DestinyCardPtr card);
    void Click_CloseBtn();

private:
    void OnCreate() override;
};

Node& DestinyCardInfoPopupLayout(DestinyCardInfoPopup& view);

} // namespace Quorin
