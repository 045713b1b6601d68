#include "client/screens/codex/GalleryManagerCard.h"

#include "client/theme/Theme.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"

namespace Quorin {

void GalleryManagerCard::SetAwardCard(OptionalAwardCard card) {
    awardCard = std::move(card);
    UIAwardCard->SetAwardCard(awardCard);
}

void GalleryManagerCard::SetSelected(bool value) {
    selected = value;
    UIAwardCard->SetSelected(value);
    GetNode().SetScale(value ? 1.1f : 1.0f);
}

Node& GalleryManagerCardLayout(GalleryManagerCard& view) {
    using namespace Ui;
    const Element card = Build(UIAwardCardLayout).Scale(GalleryManagerCard::Scale).At(Anchor::Center);
    // Set here rather than when it wakes, so that an owner may take the click over before the grid is shown.
    card.Get<UIAwardCard>().Action_ClickCard = [&view](OptionalAwardCard clicked) { view.ClickAwardCard(clicked); };
    return Box(card.Bind(view.UIAwardCard))
        .Size(CardSize.x * GalleryManagerCard::Scale, CardSize.y * GalleryManagerCard::Scale);
}

} // namespace Quorin
