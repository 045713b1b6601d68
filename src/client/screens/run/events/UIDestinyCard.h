#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class DestinyCard;
using DestinyCardPtr = std::shared_ptr<DestinyCard>;

/// The face of a destiny card.
class UIDestinyCard : public Behaviour {
public:
    Text* NameText = nullptr;
    Image* CardImage = nullptr;
    Button* CardBtn = nullptr;
    std::function<void(DestinyCardPtr)> Action_ClickCard;

    const DestinyCardPtr& GetDestinyCard() const { return card; }
    void SetDestinyCard(DestinyCardPtr value);
    void Refresh();
    void Click_CardBtn() { CallIfSet(Action_ClickCard, card); }

private:
    void OnCreate() override;

    DestinyCardPtr card;
};

/// A card's face with its title and its story.
class UIDestinyCardInfo : public Behaviour {
public:
    Quorin::UIDestinyCard* UIDestinyCard = nullptr;
    Text *Title = nullptr, *Desc = nullptr;

    const DestinyCardPtr& GetDestinyCard() const { return card; }
    void SetDestinyCard(DestinyCardPtr value);
    void Refresh();
    void ShowDesc(bool show);

protected:
    void OnCreate() override;

private:
    DestinyCardPtr card;
};

Node& UIDestinyCardLayout(UIDestinyCard& view);
/// The face beside its texts, without a panel.
Node& UIDestinyCardInfoLayout(UIDestinyCardInfo& view);

} // namespace Quorin
