/*
 * Draws the icon of one card on a route. The base class handles the arrow, the passed mark and the
 * tint, while the derived classes choose the name, the picture and what a click opens.
 * SetDestinyCard has to come before Refresh, which reads the card without checking for null.
 */
#include "client/screens/run/DestinyCardIcon.h"

#include "client/screens/codex/UIGallery.h"
#include "client/screens/run/events/DestinyCardInfoPopup.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

void DestinyCardIcon::OnCreate() {
    AddClickOp(*IconBtn, [this] { Click_IconBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &DestinyCardIcon::RefreshOnTranslate);
}

void DestinyCardIcon::SetDestinyCard(DestinyCardPtr card) {
    DestinyCard = std::move(card);
    Refresh();
}

void DestinyCardIcon::Refresh() {
    SetNameAndAvatar();
    // Compares pointers, so the arrow appears only for the very card object that the run holds,
    // not for another with the same ID.
    ArrowObj->SetActive(DestinyCard == UIExt::Me()->Run().CurrentCard());
    PassedObj->SetActive(DestinyCard->Finished);
    // A colour text that cannot be parsed leaves the picture untinted.
    AvatarImg->Color =
        Color::Parse("#" + (DestinyCard->Finished ? PassedColor : NotPassedColor)).value_or(Color::White);
}

void DestinyCardIcon::RefreshOnTranslate() {
    // The listener is registered on creation, when no card may be set yet.
    if (DestinyCard && GetNode().IsActiveInScene()) SetNameAndAvatar();
}

void DestinyCardIcon::ShowInfoPopup() const {
    const auto popup = UIViewManager::Ins().OpenView<DestinyCardInfoPopup>(UIViewName::DestinyCardInfoPopup);
    popup->ShowDestinyCardInfo(DestinyCard);
}

void NormalCardIcon::SetNameAndAvatar() {
    NameText->SetText(ClientConfig::DestinyCardTitle(DestinyCard->ID));
    ResMgrEx::SetImg(*AvatarImg, "UI/TrialRoute/BattleFateIcon/" + DestinyCard->ID, *this);
}

// Gives null if the card is of another kind, which is what IsBoss tests.
const DCBoss* BossCardIcon::DCBoss() const {
    return dynamic_cast<const Quorin::DCBoss*>(DestinyCard.get());
}

const DCTreasure* BossCardIcon::DCTreasure() const {
    return dynamic_cast<const Quorin::DCTreasure*>(DestinyCard.get());
}

void BossCardIcon::SetNameAndAvatar() {
    // A boss card must already have its BossID here; a treasure goes by the card's own ID.
    const std::string id = IsBoss() ? DCBoss()->BossID.value() : DestinyCard->ID;
    NameText->SetText(IsBoss() ? ClientConfig::BossName(id) : ClientConfig::DestinyCardTitle(id));
    ResMgrEx::SetImg(*AvatarImg, "UI/TrialRoute/" + id, *this);
}

void BossCardIcon::Click_IconBtn() {
    if (!IsBoss()) return ShowInfoPopup();
    UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowBoss(DCBoss()->BossID.value());
}

} // namespace Quorin
