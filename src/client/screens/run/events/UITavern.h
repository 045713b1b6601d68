/*
 * Declares the tavern page and the card it shows for each hero. Cards hold no purchase logic: they
 * pass clicks to callbacks that the page sets after creating them.
 */
#pragma once

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"
#include "data/Currency.h"

namespace Quorin {

class DCTavern;
class GeneralFrame;
class UIHeroOrEquipCard;

/// A hero for hire, above the price.
class TavernCard final : public UIContent {
public:
    UIHeroOrEquipCard* HeroOrEquipCard = nullptr;
    Button* PurchaseBtn = nullptr;
    Node* PurchasedObj = nullptr;
    Image* CurrencyIcon = nullptr;
    Text* CostText = nullptr;
    // The hero's ID, set by InitCard. Refresh and the purchase click both rely on it.
    std::string HID;
    std::function<void(std::string heroID)> OnClickPurchaseBtn;
    std::function<void(TrialElemPtr)> OnLeftClickCard;

    // Must come before Refresh, which looks the hero up by the ID stored here.
    void InitCard(const std::string& heroID);
    void Refresh();
    const Currency& GetCost() const { return cost; }
    void SetCost(Currency value);
    // Changes only what is shown. The purchase itself is recorded in the run.
    void SetPurchased(bool purchased);
    void ClickPurchaseBtn() { CallIfSet(OnClickPurchaseBtn, HID); }
    void LeftClickCard(TrialElemPtr elem) { CallIfSet(OnLeftClickCard, std::move(elem)); }

private:
    void OnCreate() override;

    Currency cost;
};

// The tavern's page, with the heroes for hire and the way on to the next card.
class UITavern final : public UIContent {
public:
    // Chooses the background and which of the two panels is visible.
    enum class ShowMode { Heros, Empty };

    Image *Bg = nullptr, *TitleImg = nullptr;
    Node *ShowCards = nullptr, *CardListTrans = nullptr, *ShowEmpty = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;
    // Null if the run's current card is not a tavern.
    std::shared_ptr<Quorin::DCTavern> DCTavern;
    // Pointers to cards that live in the node tree. BuildUI clears the list whenever it destroys
    // them.
    std::vector<TavernCard*> TavernCards;

    std::string ToModuleName() const override { return "Trial"; }

    void EnterTavern();
    // Replaces all cards, so pointers to earlier ones must not be kept.
    void BuildUI();
    void SetCardsByList(const std::vector<std::string>& heroIDs);
    void SetMode(ShowMode mode);
    void ReqPurchaseHero(const std::string& heroID);
    void ShowHeroInfo(const TrialElemPtr& elem);
    void CloseUIAndGoNext();

private:
    void OnCreate() override;
    void OnStart() override { LoadTitle(); }
    void LoadTitle();
};

Node& TavernCardLayout(TavernCard& view);
Node& UITavernLayout(UITavern& view);

} // namespace Quorin
