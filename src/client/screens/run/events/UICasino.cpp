/*
 * Runs the casino event, a bet on whether the number thrown is even or odd. The player picks a
 * parity and a stake, the server answers with the number, and the reel then rolls to it. The cover
 * is up from the request until the reel stops or the bet is refused. After each throw Refresh
 * clears the choice, so parity has to be picked again.
 */
#include "client/screens/run/events/UICasino.h"

#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/events/CasinoControls.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "engine/animation/ClipPlayer.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {

void UICasino::OnCreate() {
    UICasinoNumbers->PointerShake = [this] { PointerShake(); };
    GeneralFrame->SetButtons(false, true, "Next");
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::InGame;
    GeneralFrame->Action_ClickConfirm = [this] { CloseUIAndGoNext(); };
    GeneralFrame->ResetTitle("Fate");
    Even->OnClickEvenOrOdd = Odd->OnClickEvenOrOdd = [this](Node* button) { OnClickEvenOrOdd(button); };
}

void UICasino::EnterCasino() {
    MusicManager::Instance().PlayMain();
    // A current card of another type casts to null and meets the assertion in SetDCCasino.
    SetDCCasino(std::dynamic_pointer_cast<DCCasino>(Me().Run().CurrentCard()));
    CoverBtns(false);
}

void UICasino::SetDCCasino(std::shared_ptr<DCCasino> card) {
    FC::Assert(card != nullptr, "the casino is open without its card");
    dcCasino = std::move(card);
    Refresh();
}

void UICasino::Refresh() {
    // SelectedEven is left alone, because the end of a roll still compares the throw with it after
    // refreshing.
    parityChosen = false;
    ResetParityButtons();
    WriteBets();
    GeneralFrame->SetPlayerInfo(Me().Info);
}

void UICasino::ResetParityButtons() {
    ResMgrEx::SetImg(*Even->Face, "UI/Fate/Gambling/EvenButt", *this);
    ResMgrEx::SetImg(*Odd->Face, "UI/Fate/Gambling/OddButt", *this);
    UIExt::Show(EvenText);
    UIExt::Show(OddText);
    UIExt::Hide(EvenSelected);
    UIExt::Hide(OddSelected);
    BetBtn->SetInteractable(true);
}

void UICasino::WriteBets() {
    // BetTexts needs an entry for each of the Costs.
    for (std::size_t i = 0; i < Costs.size(); ++i) BetTexts[i]->SetNumber(Costs[i]);
    TimesLeft->SetText(std::to_string(dcCasino->TimesLeft) + "/3");
}

void UICasino::OnClickEvenOrOdd(Node* button) {
    if (dcCasino->TimesLeft <= 0) return UIExt::TipPopup("NotEnoughBetTimes");
    // Clears the earlier choice first, so that one button at most is marked.
    ResetParityButtons();
    SelectedEven = button == &Even->GetNode();
    parityChosen = true;
    UIExt::Show((SelectedEven ? Even : Odd)->Highlight);
}

int UICasino::GetBetCost() const {
    // The marker's index picks the cost, so the stake buttons must follow the order of Costs and
    // not outnumber them. An index past the end throws.
    return Costs.at(static_cast<std::size_t>(UIVernierMove->BetNumIndex));
}

void UICasino::ClickBetBtn() {
    if (dcCasino->TimesLeft <= 0) return UIExt::TipPopup("NotEnoughBetTimes");
    if (!parityChosen) return UIExt::TipPopup("BetFirst");
    if (!Me().Run().EnoughCurrency(CurrencyType::AbyssCoin, GetBetCost(), false))
        return UIExt::TipPopup("LackOfAbyssCoin");

    // Goes up before the request is sent, so that the parity and the stake stay as they were bet.
    CoverBtns(true);
    TrialRequests::TryBetInCasino(SelectedEven, GetBetCost(), WhileAlive([this](const Reply<int>& reply) {
                                      if (!reply) {
                                          CoverBtns(false);
                                          return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                      }
                                      // The purse waits for the reel, or it would give the throw away.
                                      WriteBets();
                                      // The number is already decided here, and the reel only acts
                                      // it out.
                                      Roll(reply.Value);
                                  }));
}

void UICasino::Roll(int number) {
    // Set before StartMove and replaced on each roll. Refresh brings the purse up to date now that
    // the throw is visible.
    UICasinoNumbers->OnAfterRollTime = [this](int thrown) {
        Refresh();
        CoverBtns(false);
        // Won when the parities agree: a 3 is not even, so it wins if odd was chosen and
        // SelectedEven is false.
        const bool won = (thrown % 2 == 0) == SelectedEven;
        if (won) UIExt::PlayUISoundEffect("CasinoWin");
        Verdict->SetPhrase(won ? "CasinoWon" : "CasinoLost");
    };
    Verdict->SetPhrase("CasinoRolling");
    Lever->Play("CasinoLever");
    UIExt::PlayUISoundEffect("CasinoLever");
    UICasinoNumbers->StartMove(number);
}

void UICasino::CoverBtns(bool cover) {
    UIExt::SetActive(CoverImg, cover);
}

void UICasino::PointerShake() {
    PointerShakeAni->Play("CasinoScroll");
}

void UICasino::CloseUIAndGoNext() {
    // Hiding is handed over as the callback of FinishCard and not done at once, so the screen
    // stays until that runs.
    DestinyCardNavigation::Instance.FinishCard(WhileAlive([this] { UIExt::Hide(this); }));
}

} // namespace Quorin
