/*
 * Declares the page for the run's current card and the unit it creates for each event on offer. A
 * unit only reports its event ID through a callback, and the page sends the request.
 */
#pragma once

#include "client/screens/run/events/UIDestinyCard.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

class GeneralFrame;

/// One of the choices that a card offers.
class DestinyCardEventUnit final : public UIContent {
public:
    Text *TitleText = nullptr, *DescText = nullptr;
    Button* UnitBtn = nullptr;
    Image *BtnImg = nullptr, *Emblem = nullptr;
    int EventID = 0;
    std::function<void(int eventID)> Action_ClickUnitBtn;

    // When an event cannot be taken, true hides the unit and false leaves it visible but greyed
    // and not clickable.
    void SetEvent(int eventID, bool hideWhenUnavailable);
    void Click_UnitBtn() { CallIfSet(Action_ClickUnitBtn, EventID); }

private:
    void OnCreate() override;
    void WriteTexts();
};

/// The run's current card: a battle to enter, or events to choose from.
class UIDestinyCardDetail final : public UIContent {
public:
    UIDestinyCardInfo* DestinyCardInfo = nullptr;
    Text* CurFloorText = nullptr;
    Node* EventSelectionTrans = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;
    // Set on entry and shared, so the card stays alive for the replies that need it later.
    DestinyCardPtr CurDestinyCard;

    std::string ToModuleName() const override { return "Trial"; }

    // Call this each time the page opens, since it also rebuilds the list of events.
    void EnterUIDestinyCardDetail();
    void EnterBattlePrepare();
    void OnClickUnitBtn(int eventID);
    void ReturnToUIHall();

private:
    void OnCreate() override;
};

Node& DestinyCardEventUnitLayout(DestinyCardEventUnit& view);
Node& UIDestinyCardDetailLayout(UIDestinyCardDetail& view);

} // namespace Quorin
