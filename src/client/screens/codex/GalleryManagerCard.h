#pragma once

#include "client/widgets/cards/AwardCards.h"

namespace Quorin {

/// An officer's card in a grid, which grows while it is the chosen one.
class GalleryManagerCard final : public UIContent {
public:
    /// The side of the card as the grid places it, before it grows.
    static constexpr float Scale = 0.75f;

    Quorin::UIAwardCard* UIAwardCard = nullptr;
    std::function<void(OptionalAwardCard)> Action_ClickCard;

    const OptionalAwardCard& AwardCard() const { return awardCard; }
    void SetAwardCard(OptionalAwardCard card);
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    void ClickAwardCard(OptionalAwardCard card) { CallIfSet(Action_ClickCard, std::move(card)); }

private:
    OptionalAwardCard awardCard;
    bool selected = false;
};

Node& GalleryManagerCardLayout(GalleryManagerCard& view);

} // namespace Quorin
