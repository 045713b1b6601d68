/*
 * Runs the tavern, where heroes are hired for the run's coins. Entry takes the tavern card from
 * the run and builds one TavernCard for each hero on offer. A purchase click travels from the card
 * through its callback to ReqPurchaseHero, and an accepted reply makes all cards read their price
 * and state from the run again.
 */
#include "client/screens/run/events/UITavern.h"

#include "client/screens/codex/UIGallery.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {

void TavernCard::OnCreate() {
    AddClickOp(*PurchaseBtn, [this] { ClickPurchaseBtn(); });
    HeroOrEquipCard->Action_ClickCardBtn = [this](TrialElemPtr elem) { LeftClickCard(std::move(elem)); };
}

// Builds the hero for display from his ID and the player's level for him, and marks him as unsold.
// Refresh then corrects that mark.
void TavernCard::InitCard(const std::string& heroID) {
    HID = heroID;
    HeroOrEquipCard->SetElem(std::make_shared<HeroInfo>(HID, PlayerManager().GetHeroLevel(HID, Me())));
    SetCost({CurrencyType::AbyssCoin, Me().Run().TavernCost()});
    SetPurchased(false);
}

// A hero counts as purchased once the run contains him, so no separate flag has to be kept in
// step.
void TavernCard::Refresh() {
    SetCost({CurrencyType::AbyssCoin, Me().Run().TavernCost()});
    SetPurchased(Me().Run().GetHeroInfoByID(HID) != nullptr);
}

void TavernCard::SetCost(Currency value) {
    cost = std::move(value);
    // The icon's file is named after the currency type, so a new type needs a picture of the same
    // name.
    ResMgrEx::SetImg(*CurrencyIcon, "UI/GeneralFrame/" + EnumName(cost.Type), *this);
    CostText->SetNumber(cost.Num);
}

void TavernCard::SetPurchased(bool purchased) {
    // The button and the sold mark exclude each other, so a hired hero cannot be bought again from
    // this card.
    UIExt::SetActive(PurchaseBtn, !purchased);
    PurchasedObj->SetActive(purchased);
}

void UITavern::OnCreate() {
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::InGame;
    GeneralFrame->ResetTitle("Tavern");
    GeneralFrame->SetButtons(false, true, "Next");
    GeneralFrame->Action_ClickConfirm = [this] { CloseUIAndGoNext(); };
    Listen(ClientConfig::Instance().LanguageChanged, &UITavern::LoadTitle);
}

void UITavern::LoadTitle() {
    const char* key = ClientConfig::IsCN() ? "UI/Fate/BuyHero/RecruitHeroCN" : "UI/Fate/BuyHero/RecruitHeroEN";
    ResMgrEx::SetImg(*TitleImg, key, *this);
}

void UITavern::EnterTavern() {
    MusicManager::Instance().PlayMain();
    // The cast gives null if the current card is not a tavern, and the assertion in BuildUI
    // catches that.
    DCTavern = std::dynamic_pointer_cast<Quorin::DCTavern>(Me().Run().CurrentCard());
    GeneralFrame->RefreshCurrency();
    BuildUI();
}

void UITavern::BuildUI() {
    // The list is emptied before the nodes are destroyed, so it never holds pointers to dead
    // cards.
    for (TavernCard* card : std::exchange(TavernCards, {})) card->GetNode().Destroy();
    FC::Assert(DCTavern != nullptr, "the tavern is open without its card");
    SetCardsByList(DCTavern->HerosForPurchase);
}

void UITavern::SetCardsByList(const std::vector<std::string>& heroIDs) {
    SetMode(ShowMode::Heros);
    for (const std::string& id : heroIDs) {
        TavernCard& card = *UIViewManager::Ins().LoadView<TavernCard>(UIViewName::TavernCard, *CardListTrans);
        card.InitCard(id);
        // Heroes hired earlier are still on the list when the tavern is entered again, and this
        // marks them as sold.
        card.Refresh();
        // The callbacks are bound to this page, which holds the cards beneath its own list node.
        card.OnClickPurchaseBtn = std::bind_front(&UITavern::ReqPurchaseHero, this);
        card.OnLeftClickCard = std::bind_front(&UITavern::ShowHeroInfo, this);
        TavernCards.push_back(&card);
    }
}

void UITavern::SetMode(ShowMode mode) {
    ResMgrEx::SetImg(*Bg, mode == ShowMode::Heros ? "UI/Fate/BuyHero/Bg" : "UI/Fate/BuyHero/BgEmpty", *this);
    ShowCards->SetActive(mode == ShowMode::Heros);
    ShowEmpty->SetActive(mode == ShowMode::Empty);
}

void UITavern::ReqPurchaseHero(const std::string& heroID) {
    const Action showPrices = WhileAlive([this] {
        // All cards are refreshed, not just the one bought, because they share one price, which
        // the run works out afresh.
        for (TavernCard* card : TavernCards) card->Refresh();
        GeneralFrame->RefreshCurrency();
    });
    TrialRequests::ReqPurchaseHero(heroID, [showPrices](const Reply<>& reply) {
        // Success passes the refresh on to the animation. A refusal shows its reason and leaves
        // the cards untouched.
        reply ? UIExt::SuccessAni("PurchaseHero", showPrices, true)
              : UIExt::ShowRefusal(reply.Reason, "LackOfAbyssCoin");
    });
}

void UITavern::ShowHeroInfo(const TrialElemPtr& elem) {
    // The reference cast throws if the element is not a hero. InitCard gives these cards nothing
    // but a HeroInfo.
    const auto& hero = dynamic_cast<const HeroInfo&>(*elem);
    UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowHero(hero.ID);
}

// Leaving finishes the tavern's card, whether or not anyone was hired.
void UITavern::CloseUIAndGoNext() {
    DestinyCardNavigation::Instance.FinishCard(WhileAlive([this] { UIExt::Hide(this); }));
}

} // namespace Quorin
