/*
 * Shows card types as an icon with two states, as a single emblem, and as a row of emblems. The
 * sprites are requested by card type from `ClientRes` and arrive through callbacks. Locking and
 * activating an icon just switch nodes on and off. The row has a fixed set of slots that it fills
 * again for each new pattern.
 */
#include "client/widgets/cards/BattleCardIcons.h"

#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"

namespace Quorin {

using namespace Ui;

void BattleCardIcon::SetInfo(const std::string& type, bool isLocked, bool activated) {
    CardType = type;
    // Both pictures are requested here, so `SetActivated` can switch between them without loading
    // anything.
    for (Image* image : {ActivatedImg, UnactivedImg}) {
        // The pointer is captured by value, so the callback does not depend on the loop variable.
        const auto show = [image](SpriteRef sprite) { image->SetSprite(std::move(sprite)); };
        ClientRes::SetBattleCardIconActivated(type, image == ActivatedImg, show, *this);
    }
    SetLocked(isLocked);
    SetActivated(activated);
}

void BattleCardIcon::SetLocked(bool value) {
    locked = value;
    UIExt::SetActive(LockedImg, locked);
}

bool BattleCardIcon::IsActivated() const {
    // No separate flag exists: the state is whatever `SetActivated` last did to this node.
    return ActivatedImg->GetNode().IsActive();
}

void BattleCardIcon::SetActivated(bool value) {
    UIExt::SetActive(ActivatedImg, value);
    UIExt::SetActive(UnactivedImg, !value);
}

std::string BattleCardIcon::FloatingTip() const {
    return ClientConfig::Translation("UnlockAt5");
}

void BattleCardImage::SetCardType(std::string type) {
    cardType = std::move(type);
    // An empty type clears the picture at once and requests nothing.
    if (cardType.empty()) return SetSprite(nullptr);
    const auto show = [this](SpriteRef loaded) { SetSprite(std::move(loaded)); };
    ClientRes::SetBattleCardIcon(cardType, show, *this);
}

void BattleCardList::SetCards(const std::vector<std::string>& cards) {
    // The slots start hidden, so the search has to reach inactive nodes too. With three cards and
    // six slots, slots 0 to 2 show `cards[0]` to `cards[2]`, and slots 3 to 5 are hidden and
    // emptied. Cards beyond the last slot are not shown.
    for (std::size_t i = 0; BattleCardImage * image : GetNode().GetAllInChildren<BattleCardImage>(true)) {
        UIExt::SetActive(image, i < cards.size());
        image->SetCardType(i < cards.size() ? cards[i] : "");
        ++i;
    }
}

Node& BattleCardIconLayout(BattleCardIcon& view) {
    const Element chosen = Disc(34, Tone::Green).Add(Symbol("Check", 20)).At(Anchor::TopRight, {8, 8});
    const Element card = Stack(Picture().Fill(4).Contain().Bind(view.UnactivedImg),
                               Picture().Fill().Contain().Add(chosen).Hidden().Bind(view.ActivatedImg),
                               Symbol("Lock").Hidden().Bind(view.LockedImg));
    return Pressable(card.Size(84, 112)).OnClick(view, &BattleCardIcon::Click);
}

Node& BattleCardListLayout(BattleCardList&) {
    constexpr int longestPattern = 6;
    // `SetCards` finds these slots by their type, so the view needs no pointers to them. This
    // number limits how long a pattern can be shown.
    return Row(Repeat(longestPattern, [](int) { return Box().With<BattleCardImage>().Size(40).Contain().Hidden(); }));
}

} // namespace Quorin
