/*
 * Shows officers as a card, as a card beside its texts, and as an offer. An officer's ID leads
 * both to the picture's path and to the config row with the texts. The card and the view with
 * texts keep the officer they were given, so that a change of language can write the texts again.
 * The offer keeps no officer of its own and reads it back from the card inside it.
 */
#include "client/widgets/cards/AwardCards.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/controls/ChooseBtns.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {
namespace {

const AwardCardInfo& RowOf(const std::string& id) {
    return ConfigManager::Instance().AwardCardsDic.At(id);
}

} // namespace

void WriteOfficer(const std::string& id, Text* title, Text& func, Text& desc) {
    const AwardCardInfo& row = RowOf(id);
    if (title) title->SetText(ClientConfig::Localized(row.titlecn, row.titleen));
    func.SetText(ClientConfig::Localized(row.funccn, row.funcen));
    desc.SetText(ClientConfig::Localized(row.desccn, row.descen));
}

void UIAwardCard::OnCreate() {
    // The handlers read `awardCard` at the time of the click, so a later `SetAwardCard` needs no
    // new ones. A blank card passes an empty optional.
    AddClickOp(*CardBtn, [this] { CallIfSet(Action_ClickCard, awardCard); });
    AddClickOp(*LockedCardBtn, [this] { CallIfSet(Action_ClickLockedCard, awardCard); });
    Listen(ClientConfig::Instance().LanguageChanged, &UIAwardCard::Refresh);
}

void UIAwardCard::SetAwardCard(OptionalAwardCard card) {
    awardCard = std::move(card);
    Refresh();
}

void UIAwardCard::Refresh() {
    // Exactly one of the two faces is active, and a blank card stops here because it has no ID to
    // look up.
    CardContent->SetActive(awardCard.has_value());
    BlankCard->SetActive(!awardCard);
    if (!awardCard) return;
    ResMgrEx::SetImg(*CardImg, "UI/AwardCards/" + awardCard->ID, *this);
    const AwardCardInfo& row = RowOf(awardCard->ID);
    Name->SetText(ClientConfig::Localized(row.titlecn, row.titleen));
}

void UIAwardCard::SetLock(bool locked) {
    // The comparison is by node: graphics on `SelectedObj` itself keep their colour, while any on
    // nodes below it would turn grey.
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>(true))
        if (&graphic->GetNode() != SelectedObj) graphic->Grey = locked;
    LockObj->SetActive(locked);
}

void UIAwardCard::SetAsDefault(bool isDefault) {
    DefaultObj->SetActive(isDefault);
}

void UIAwardCard::SetSelected(bool selected) {
    SelectedObj->SetActive(selected);
}

void Client::AwardCardInfo::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, &AwardCardInfo::Refresh);
}

void Client::AwardCardInfo::SetAwardCard(AwardCard card) {
    awardCard = std::move(card);
    Refresh();
}

void Client::AwardCardInfo::Refresh() {
    // The language can change before an officer has been set.
    if (!awardCard) return;
    UIAwardCard->SetAwardCard(awardCard);
    WriteOfficer(awardCard->ID, Title, *Func, *Desc);
    // The order matters: without a player the card is locked and `Me()` is not called.
    UIAwardCard->SetLock(!UIExt::Me() || !PlayerManager().CheckUnLockOfficer(awardCard->ID, Me()));
}

void UIAwardCardResult::SetResult(AwardCardResult value) {
    result = std::move(value);
    // The result is stored before the view shows, so whatever runs on showing already reads the
    // new one.
    UIExt::Show(this);
}

void UIAwardCardDetail::OnCreate() {
    ChooseBtns->OnClickSelect = [this] { CallIfSet(OnSelecrAwardCard, GetAwardCard()); };
    ChooseBtns->OnClickReturn = [this] { CallIfSet(OnReturnFromDetail); };
}

void UIAwardCardDetail::SetAwardCard(const AwardCard& card) {
    UIAwardCard->SetAwardCard(card);
    ResultView->AwardCard = card;
    WriteOfficer(card.ID, Title, *Func, *Desc);
}

} // namespace Quorin
