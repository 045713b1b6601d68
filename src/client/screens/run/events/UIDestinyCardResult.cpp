/*
 * Shows the outcome of a destiny card's event and leads on from it. Entry takes the result from
 * the current card, picks what the confirm button does, writes the texts and then reveals the tip
 * that fits the kind of event. Confirming goes to battle preparation if the result carries a
 * battle, and otherwise finishes the card.
 */
#include "client/screens/run/events/UIDestinyCardResult.h"

#include <algorithm>

#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/Currencies.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/run/RequiredRow.h"

namespace Quorin {

namespace {

// True when confirming this card would leave nothing to play: the current route is on its last
// step and every other route is finished. With a RouteLength of 5 that step is CurFloor 4. The
// current route is exempt from the second test, as its last card is still open. The map must have
// a current route.
bool IsOnLastCard(const TrialMap& map) {
    const auto current = map.CurRoute();
    return current->CurFloor + 1 == current->RouteLength &&
           std::ranges::all_of(map.TrialRoutes,
                               [&](const auto& route) { return route == current || route->Finished(); });
}

} // namespace

// The confirm action is not set here because it depends on the result, so each entry sets it anew.
void UIDestinyCardResult::OnCreate() {
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::InGame;
    GeneralFrame->ResetTitle("Fate");
    GeneralFrame->SetButtons(true, true, "Next");
    GeneralFrame->Action_ClickReturnBtn = [this] { ReturnToUIHall(); };
    Listen(ClientConfig::Instance().LanguageChanged, &UIDestinyCardResult::WriteTexts);
}

void UIDestinyCardResult::EnterUIDestinyCardResult() {
    MusicManager::Instance().PlayMain();
    // All tips go off first, because ShowGains only ever turns one on and a tip from an earlier
    // entry would stay.
    for (Node* tip : {HeroTipObj, HeroTransTipObj, EquipTipObj, GetCurrencyObj}) tip->SetActive(false);
    GeneralFrame->RefreshCurrency();

    const TrialMap& map = Me().Run().Map();
    const DestinyCardPtr card = map.CurrentDestinyCard();
    FC::Assert(card && card->Result, "the run has no card with a result to show");
    result = card->Result;
    // This must come before WriteTexts, which takes the title's card from this widget.
    UIDestinyCard->SetDestinyCard(card);
    // An unfinished card is not yet in the count of finished floors, so one is added: a count of 3
    // shows 4. For a finished card the count is shown as it stands.
    FloorText->SetText(fmt::format("{}/{}", map.CurFinishedFloor() + (card->Finished ? 0 : 1), map.TotalFloor()));

    const bool leadsToBattle = result->BattleType.has_value();
    GeneralFrame->Action_ClickConfirm = [=, this] { leadsToBattle ? EnterPrepareForBattle() : EnterNextFloor(); };
    // A battle takes precedence over the last card, so "Summary" appears only when no fight is
    // still to come.
    GeneralFrame->SetButtons(true, true, leadsToBattle ? "EnterBattle" : IsOnLastCard(map) ? "Summary" : "Next");

    WriteTexts();
    ShowGains();
}

void UIDestinyCardResult::WriteTexts() {
    // The language can change before the first entry, when there is no result yet.
    if (!result) return;
    CardTitleText->SetText(ClientConfig::DestinyCardTitle(UIDestinyCard->GetDestinyCard()->ID));
    // None is not looked up in the table, so only the card's title is written for it.
    if (result->CardRandomEventResult == CardRandomEventResult::None) return;
    const auto& row = RequiredRow("destinyCardResultInfo", ConfigManager::Instance().DestinyCardResultInfoDic,
                                  static_cast<int>(result->CardRandomEventResult));
    ResultTitleText->SetText(ClientConfig::Localized(row.titlecn, row.titleen));
    ResultDescText->SetText(ClientConfig::Localized(row.desccn, row.descen));
    // All four tips get the same line, so this need not know which of them ShowGains will reveal.
    for (Text* tip : {HeroTipText, HeroTransTipText, EquipTipText, CurrencyTipText})
        tip->SetText(ClientConfig::Localized(row.tipcn, row.tipen));
}

// Maps the kind of event to its tip: gains in currency, heroes who joined, or a hero before and
// after revival. Other kinds show no tip, only the result's title and description.
void UIDestinyCardResult::ShowGains() {
    switch (result->CardRandomEventResult) {
        using enum CardRandomEventResult;
        case RestSearch:
        case GetHiralion:
        case GetAbyssCoin:
        case GetCipee:
        case BuyTreasure:
        case Treasure: UIExt::Show(GetCurrencyObj); return SetCurrency();
        case Join:
        case HireHero: UIExt::Show(HeroTipObj); return SetHeroTip();
        case Revive:
            UIExt::Show(HeroTransTipObj);
            // The result keeps the hero as he was before, and the run supplies him as he is now.
            return SetHeroTransTip(result->HeroTrans, Me().Run().GetHeroInfoByID(result->HeroID));
        default: return;
    }
}

void UIDestinyCardResult::SetCurrency() {
    CurrencyTrans->DestroyChildren();
    const auto newIcon = [this] {
        return UIViewManager::Ins().LoadView<CardGetCurrencyIcon>(UIViewName::CardGetCurrencyIcon, *CurrencyTrans);
    };
    // Only gains get an icon. An amount of zero or below is skipped, and the same goes for the
    // coins below.
    for (const auto& [resource, amount] : result->RaiseRes)
        if (amount > 0) newIcon()->SetRes(static_cast<RaiseRes>(resource), amount);
    if (result->AbyssCoin > 0) newIcon()->SetCurrency(CurrencyType::AbyssCoin, result->AbyssCoin);
    GeneralFrame->SetPlayerInfo(Me().Info);
}

void UIDestinyCardResult::SetHeroTip() {
    HeroListTrans->DestroyChildren();
    // The result holds only IDs, so each hero is looked up in the run as it stands now.
    for (const std::string& id : result->HeroList) {
        const auto icon = UIViewManager::Ins().LoadView<HeroIcon>(UIViewName::HeroIcon, *HeroListTrans);
        icon->SetInfo(Me().Run().GetHeroInfoByID(id));
    }
}

void UIDestinyCardResult::SetHeroTransTip(HeroInfoPtr from, HeroInfoPtr to) {
    HeroTransIcon->SetHis({std::move(from), std::move(to)});
}

void UIDestinyCardResult::SetEquipTip(EquipPtr equip) {
    EquipIcon->SetInfo(std::move(equip));
}

void UIDestinyCardResult::EnterPrepareForBattle() {
    // The callback captures nothing, so it does not depend on this page still being there.
    UIExt::TransitFrom(*this, [] {
        UIViewManager::Ins().OpenView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)->EnterUIPrepareForBattle();
    });
}

// The page does not choose the next screen itself. It gives FinishCard the action that hides it
// and leaves the rest of the way to the navigation.
void UIDestinyCardResult::EnterNextFloor() {
    DestinyCardNavigation::Instance.FinishCard(WhileAlive([this] { UIExt::Hide(this); }), [] { return false; });
}

void UIDestinyCardResult::ReturnToUIHall() {
    UIExt::Hide(this);
    UIHall::Open();
}

} // namespace Quorin
