/*
 * Runs the page for the run's current card. EnterUIDestinyCardDetail reads the card and shows
 * either a battle button or a list of event units. A click on either sends a request, and only an
 * accepted reply asks DestinyCardNavigation for the next screen. Both replies work on
 * CurDestinyCard, so the page has to be entered before its buttons are used.
 */
#include "client/screens/run/events/UIDestinyCardDetail.h"

#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "framework/PlayerOpLog.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/RequiredRow.h"
#include "progression/run/TrialManager.h"

namespace Quorin {

namespace {

// Outline for the title of a choice that is shown but cannot be taken.
constexpr Color UnavailableOutline = Color::Hex(0x272727);

/// Leaves a trail for bug reports along the way into a battle.
void Trace(std::string_view question, bool answer) {
    PlayerOpLog::AddLog(fmt::format("EnterPrepareForBattleDestinyCard {} {}", question, answer ? "True" : "False"));
}

} // namespace

void DestinyCardEventUnit::OnCreate() {
    AddClickOp(*UnitBtn, [this] { Click_UnitBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &DestinyCardEventUnit::WriteTexts);
}

// Sets up one choice. An event the run cannot take is either hidden or shown in grey with the text
// that explains why. Nothing here turns the grey back, so a unit is given one event and the page
// makes new units on every entry.
void DestinyCardEventUnit::SetEvent(int eventID, bool hideWhenUnavailable) {
    EventID = eventID;
    const bool available = TrialManager().EventAvalible(Me(), EventID);
    // This has to precede WriteTexts, which reads the button's state to choose between the normal
    // and the invalid description.
    UnitBtn->SetInteractable(available);
    WriteTexts();
    ResMgrEx::SetImg(*Emblem, fmt::format("UI/Fate/Events/{}", EventID), *this);
    if (available) return;
    if (hideWhenUnavailable) return UIExt::Hide(this);
    ResMgr::GetGray().ApplyTo(*BtnImg);
    TitleText->EditStyle().OutlineColor = UnavailableOutline;
}

void DestinyCardEventUnit::WriteTexts() {
    const auto& row = RequiredRow("destinyCardEventInfo", ConfigManager::Instance().DestinyCardEventInfoDic, EventID);
    TitleText->SetText(ClientConfig::Localized(row.titlecn, row.titleen));
    DescText->SetText(UnitBtn->IsInteractable() ? ClientConfig::Localized(row.desccn, row.descen)
                                                : ClientConfig::Localized(row.invalidcn, row.invaliden));
}

// The frame's handlers are set once, because they look up the current card only when they run.
void UIDestinyCardDetail::OnCreate() {
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::InGame;
    GeneralFrame->ResetTitle("Fate");
    GeneralFrame->Action_ClickReturnBtn = [this] { ReturnToUIHall(); };
    GeneralFrame->Action_ClickConfirm = [this] { EnterBattlePrepare(); };
}

void UIDestinyCardDetail::EnterUIDestinyCardDetail() {
    MusicManager::Instance().PlayMain();
    const PlayerInfo& run = Me().Run();
    CurDestinyCard = run.CurrentCard();
    FC::Assert(CurDestinyCard != nullptr, "the run has no current card to show");
    GeneralFrame->RefreshCurrency();
    // The floor shown is the one being played: with 3 floors finished out of 10 it reads "4/10".
    CurFloorText->SetText(fmt::format("{}/{}", run.Map().CurFinishedFloor() + 1, run.Map().TotalFloor()));
    DestinyCardInfo->SetDestinyCard(CurDestinyCard);

    const auto& row = ClientConfig::Info(CurDestinyCard->ID);
    const bool isBattle = static_cast<DestinyCardType>(row.type) == DestinyCardType::Battle;
    // The confirm button appears only for a battle. With events, the choice itself moves the run
    // on.
    GeneralFrame->SetButtons(true, isBattle, "EnterBattle");
    // The old choices go before the early return, or a battle card would still show those of the
    // card before it.
    EventSelectionTrans->DestroyChildren();
    if (isBattle) return;

    // A bonfire leaves out the events that cannot be taken, while other cards show them greyed.
    const bool isBonfire = dynamic_cast<const DCBoneFire*>(CurDestinyCard.get()) != nullptr;
    for (const int eventID : row.Events()) {
        const auto unit =
            UIViewManager::Ins().LoadView<DestinyCardEventUnit>(UIViewName::DestinyCardEventUnit, *EventSelectionTrans);
        unit->SetEvent(eventID, isBonfire);
        unit->Action_ClickUnitBtn = [this](int chosen) { OnClickUnitBtn(chosen); };
    }
}

// Asks to enter the battle and moves on only when the reply accepts. A refusal shows its reason
// and leaves the page as it is. The traces with a fixed false simply mark how far the reply got.
void UIDestinyCardDetail::EnterBattlePrepare() {
    PlayerOpLog::AddLog("EnterBattlePrepare");
    Trace("Me == null", !UIExt::Me());
    TrialRequests::EnterPrepareForBattleDestinyCard(WhileAlive([this](const Reply<>& reply) {
        Trace("data == null", false);
        Trace("Me == null at line 77", !UIExt::Me());
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        Trace("TrialManager == null", false);
        // The next step is worked out while the page is still there, so the transit below needs
        // only this copied action.
        const Action next = DestinyCardNavigation::Instance.NavigationByDestinyCard(CurDestinyCard);
        // The page may be gone by the time the transit runs this, so it is held weakly and hidden
        // only if it still exists. The next step runs either way.
        UIExt::ShowTransit([self = Weak<Behaviour>(this), next] {
            Trace("gameObject == null", !self);
            UIExt::SetActiveIfNotNull(self, false);
            CallIfSet(next);
        });
    }));
}

// Sends the chosen event and follows the card to wherever the choice leads.
void UIDestinyCardDetail::OnClickUnitBtn(int eventID) {
    TrialRequests::SelDestinyCardEvent(eventID, WhileAlive([this](const Reply<>& reply) {
                                           if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                           Quorin::UITypeForTransit hint{};
                                           const Action next = DestinyCardNavigation::Instance.NavigationByDestinyCard(
                                               CurDestinyCard, hint);
                                           // The hint tells what kind of screen comes next.
                                           // Another destiny card page opens directly after this
                                           // one hides, while anything else goes through a
                                           // transit.
                                           if (hint != UITypeForTransit::DestinyCard)
                                               return UIExt::TransitFrom(*this, next);
                                           UIExt::Hide(this);
                                           CallIfSet(next);
                                       }));
}

void UIDestinyCardDetail::ReturnToUIHall() {
    UIExt::Hide(this);
    UIHall::Open();
}

} // namespace Quorin
