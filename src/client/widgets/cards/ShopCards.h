/*
 * Turns an ordinary card into goods with a price and a purchase button. An element goes from
 * `SetElem` through `SetCardInfo` to the nested card. A press on the button goes out through
 * `OnPurchase`, and the callback handed along with it leads back to `BtnChangeAfterPurchased`.
 * `IShopCard` leaves out the element type, so cards of different kinds can be handled together.
 */
#pragma once

#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "engine/scene/Node.h"

namespace Quorin {

class IShopCard {
public:
    virtual ~IShopCard() = default;
    virtual std::string ElemID() const = 0;
    virtual void BtnChangeAfterPurchased() = 0;
};

/// A card above its purchase button.
template <class T>
class ShopCard : public Behaviour, public IShopCard {
public:
    Node* PurchaseBtn = nullptr;
    /// The shop writes the price.
    Text* Cost = nullptr;
    Node* BoughtTip = nullptr;
    std::function<void(T)> OnClick;
    /// The shop runs `bought` once the purchase has gone through.
    std::function<void(T, Action bought)> OnPurchase;

    const T& GetElem() const { return elem; }
    void SetElem(T value) {
        elem = std::move(value);
        // The nested card is written to right away, so `Card` must be bound before an element is
        // set.
        SetCardInfo(elem);
    }

    void Click() { CallIfSet(OnClick, elem); }
    void ClickPurchaseBtn() {
        // The purchase may finish after the card is gone; the weak reference then makes the
        // callback do nothing.
        CallIfSet(OnPurchase, elem, [card = Weak<ShopCard>(this)] {
            if (card) card->BtnChangeAfterPurchased();
        });
    }
    void BtnChangeAfterPurchased() override {
        // Nothing in this class reverses this, not even a new element.
        PurchaseBtn->SetActive(false);
        BoughtTip->SetActive(true);
    }

protected:
    virtual void SetCardInfo(const T& value) = 0;

private:
    T elem;
};

class HeroOrEquipShopCard final : public ShopCard<TrialElemPtr> {
public:
    UIHeroOrEquipCard* Card = nullptr;

    /// Of a piece, its kind and not its `UID`.
    std::string ElemID() const override;

private:
    // This copies the handler once, so `OnClick` has to be set before the card starts; a later one
    // does not reach the nested card.
    void OnStart() override { Card->Action_ClickCardBtn = OnClick; }
    void SetCardInfo(const TrialElemPtr& value) override { Card->SetElem(value); }
};

class AwardCardShopCard final : public ShopCard<OptionalAwardCard> {
public:
    UIAwardCard* Card = nullptr;

    // Without an officer `value()` throws `std::bad_optional_access`.
    std::string ElemID() const override { return GetElem().value().ID; }

private:
    void OnStart() override { Card->Action_ClickCard = OnClick; }
    void SetCardInfo(const OptionalAwardCard& value) override { Card->SetAwardCard(value); }
};

Node& HeroOrEquipShopCardLayout(HeroOrEquipShopCard& view);
Node& AwardCardShopCardLayout(AwardCardShopCard& view);

} // namespace Quorin
