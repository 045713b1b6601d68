/*
 * Builds the tavern, its cards for hire and the screen that presents a new hero. Both screens put
 * an enlarged hero card in the middle and the general frame last. States that exclude each other
 * are laid in the same place and start hidden where they are not the default, so other code
 * switches them without moving the rest.
 */
#include "client/screens/run/events/UINewHeroTip.h"
#include "client/screens/run/events/UITavern.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

namespace {

/// A hero's card, larger than in a list and taking up the room that it covers.
Element Showcase(UIHeroOrEquipCard*& card, float scale) {
    const Element enlarged = Stack(Build(UIHeroOrEquipCardLayout).Bind(card)).Scale(scale).At(Anchor::Center);
    // The box is given the scaled size, so that neighbours keep clear of the enlarged card. At
    // 1.25 the glow is 775 wide, at 1.4 it is 868.
    return Box(Glow(620 * scale).Alpha(0.55f), enlarged).Size(CardSize.x * scale, CardSize.y * scale);
}

// One key yields two texts: NewHeroEscape gives NewHeroEscapeTitle and NewHeroEscapeDesc, and both
// must exist.
Element Banner(const std::string& key, Node*& banner) {
    return Dialog(Ribbon(key + "Title"), Paragraph(key + "Desc").FontSize(30).Width(800).Centered())
        .Hidden()
        .Bind(banner);
}

} // namespace

Node& TavernCardLayout(TavernCard& view) {
    const Element price = Row(Caption("TavernHire", 30), Picture().Size(44).Contain().Bind(view.CurrencyIcon),
                              Caption({}, TextSize::Heading).Bind(view.CostText));
    const Element hired = Plate(Row(Symbol("Check", 32), Caption("TavernHired", 30)).Gap(10));
    // The button and the hired mark share one stack of fixed height, so the card above does not
    // shift when one replaces the other.
    return Column(Showcase(view.HeroOrEquipCard, 1.25f),
                  Stack(ButtonOf(price.Gap(10), Tone::Green).Bind(view.PurchaseBtn),
                        hired.Hidden().Bind(view.PurchasedObj))
                      .Height(100))
        .Gap(20);
}

Node& UITavernLayout(UITavern& view) {
    // CardListTrans starts empty and receives the cards later.
    const Element offer = Column(Row().Gap(72).Bind(view.CardListTrans), Caption("TavernHint")).Gap(14);
    return Screen(Backdrop("UI/Fate/BuyHero/Bg").Bind(view.Bg),
                  Picture().At(Anchor::Center, {0, 336}).Bind(view.TitleImg),
                  offer.At(Anchor::Center, {0, -66}).Bind(view.ShowCards),
                  Panel(Heading("TavernEmpty")).At(Anchor::Center).Hidden().Bind(view.ShowEmpty),
                  Build(GeneralFrameLayout).Bind(view.GeneralFrame));
}

Node& UINewHeroTipLayout(UINewHeroTip& view) {
    // All three banners start hidden in the same spot, and the one that fits the hero's arrival is
    // to be shown.
    const Element banners =
        Stack(Banner("NewHeroCouncil", view.NormalAuland), Banner("NewHeroCouncilStrong", view.EnchantAuland),
              Banner("NewHeroEscape", view.Escape));
    return Screen(Backdrop("UI/Fate/Places/Crossroads"), Motes(),
                  Column(PopIn(Showcase(view.Card, 1.4f)), banners).Gap(64).At(Anchor::Center, {0, -30}),
                  Build(GeneralFrameLayout).Bind(view.GeneralFrame));
}

} // namespace Quorin
