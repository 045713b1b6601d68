/*
 * Shows a destiny card, as a bare face or as a face with title and story, using texts and a
 * picture looked up by the card's ID. Setting a card stores it and redraws at once, and a change
 * of language redraws it again.
 */
#include "client/screens/run/events/UIDestinyCard.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"
#include "progression/run/DestinyCard.h"

namespace Quorin {

void UIDestinyCard::OnCreate() {
    AddClickOp(*CardBtn, [this] { Click_CardBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &UIDestinyCard::Refresh);
}

void UIDestinyCard::SetDestinyCard(DestinyCardPtr value) {
    card = std::move(value);
    Refresh();
}

void UIDestinyCard::Refresh() {
    // The language can change before a card is set, and then there is nothing to write.
    if (!card) return;
    NameText->SetText(ClientConfig::DestinyCardTitle(card->ID));
    ResMgrEx::SetImg(*CardImage, "UI/Fate/FateCards/" + card->ID, *this);
}

void UIDestinyCardInfo::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, &UIDestinyCardInfo::Refresh);
}

void UIDestinyCardInfo::SetDestinyCard(DestinyCardPtr value) {
    card = std::move(value);
    // The inner face listens for the language itself, so Refresh here writes only this widget's
    // own two texts.
    UIDestinyCard->SetDestinyCard(card);
    Refresh();
}

void UIDestinyCardInfo::Refresh() {
    if (!card) return;
    Title->SetText(ClientConfig::DestinyCardTitle(card->ID));
    Desc->SetText(ClientConfig::CardDetailDesc(card->ID));
}

void UIDestinyCardInfo::ShowDesc(bool show) {
    UIExt::SetActive(Desc, show);
}

} // namespace Quorin
