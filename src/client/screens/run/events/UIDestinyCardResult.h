/*
 * Declares the page that shows what a card's event brought. EnterUIDestinyCardResult drives it,
 * and the public setters only fill the tips.
 */
#pragma once

#include "client/screens/run/events/UIDestinyCard.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

class DestinyCardResult;
class EquipIcon;
class GeneralFrame;
class HeroTransIcon;

/// What a random event came to, and what it brought.
class UIDestinyCardResult final : public UIContent {
public:
    Quorin::UIDestinyCard* UIDestinyCard = nullptr;
    Text *CardTitleText = nullptr, *ResultTitleText = nullptr, *ResultDescText = nullptr, *FloorText = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;

    // At most one of the four tips shows.
    Node *HeroTipObj = nullptr, *HeroTransTipObj = nullptr, *EquipTipObj = nullptr, *GetCurrencyObj = nullptr;
    // Parents of the icons, emptied before each refill so that icons from an earlier result do not
    // pile up.
    Node *HeroListTrans = nullptr, *CurrencyTrans = nullptr;
    Text *HeroTipText = nullptr, *HeroTransTipText = nullptr, *EquipTipText = nullptr, *CurrencyTipText = nullptr;
    Quorin::HeroTransIcon* HeroTransIcon = nullptr;
    Quorin::EquipIcon* EquipIcon = nullptr;

    std::string ToModuleName() const override { return "Trial"; }

    // Needs a current card that already has a result, and asserts this.
    void EnterUIDestinyCardResult();
    void EnterPrepareForBattle();
    void EnterNextFloor();
    void ReturnToUIHall();

    // These setters fill a tip but do not show it. ShowGains activates the tip's node first and
    // then calls the matching one.
    void SetCurrency();
    void SetHeroTip();
    void SetHeroTransTip(HeroInfoPtr from, HeroInfoPtr to);
    void SetEquipTip(EquipPtr equip);

private:
    void OnCreate() override;
    void WriteTexts();
    void ShowGains();

    // Null until the first entry. It is kept afterwards so that a change of language can write the
    // texts again.
    std::shared_ptr<DestinyCardResult> result;
};

Node& UIDestinyCardResultLayout(UIDestinyCardResult& view);

} // namespace Quorin
