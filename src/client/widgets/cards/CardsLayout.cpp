/*
 * Builds the node trees of the hero, equipment and officer cards, and of the shop cards and the
 * offer that contain them. `Bind` stores the built nodes in the views' pointers, which the views
 * then use without a null check, so a binding dropped here breaks them at run time. Parts that
 * depend on state start hidden until the view switches them on. A shop card nests a complete card
 * of the other kind and adds the purchase row below it.
 */
#include "client/widgets/WidgetParts.h"
#include "client/widgets/cards/ShopCards.h"
#include "client/widgets/controls/ChooseBtns.h"
#include "client/widgets/text/RichText.h"

namespace Quorin {

using namespace Ui;

namespace {

Element NameOnCard(Text*& name) {
    // The name takes up 22 to 66 pixels from the bottom, within the 68 that the cards' picture
    // windows leave free there.
    return Caption({}, 30).Size(216, 44).At(Anchor::Bottom, {0, 22}).Bind(name);
}

Element DefaultMark() {
    return Symbol("Star", 60).At(Anchor::BottomRight, {10, 56}).Hidden();
}

Element Emblem(float size, Vector2 offset) {
    return Picture().Size(size).Contain().At(Anchor::TopRight, offset);
}

// The references are to the caller's own fields, which lets two unrelated views share this
// arrangement. Card, gap and texts are 260 + 32 + 508 = 800 pixels wide, so a wider card needs
// narrower texts.
Element OfficerBesideTexts(UIAwardCard*& card, Text*& title, Text*& func, Text*& desc) {
    const Element texts = Column(Title().NoWrap().Shrink().Bind(title),
                                 Well(RichText().FontSize(28).Bind(func)).Stretch(), Note().FontSize(24).Bind(desc));
    return Row(Build(UIAwardCardLayout).Bind(card), texts.AlignX(Alignment::Start).Gap(16).Width(508)).Gap(32);
}

// A template because the bound fields and the click method belong to `ShopCard<T>`, whose type
// differs for each kind of goods.
template <class T>
Element OnSale(ShopCard<T>& view, Element card) {
    const Element buy = ButtonOf(Amount("AbyssCoin", view.Cost), Tone::Green).MinWidth(220).Bind(view.PurchaseBtn);
    const Element bought = Row(Symbol("Check", 32), Caption("Bought", 30)).Gap(8).Hidden().Bind(view.BoughtTip);
    // The button and the note share one stack of fixed height, so exchanging them after a purchase
    // does not move the card above.
    return Column(card, Stack(buy.OnClick(view, &ShopCard<T>::ClickPurchaseBtn), bought).Height(92)).Gap(10);
}

} // namespace

Node& UIHeroOrEquipCardLayout(UIHeroOrEquipCard& view) {
    // The 0.68 is on the surrounding box because `UIHeroOrEquipCard` sets the scale of `HeroImage`
    // itself for each hero. The two multiply: a hero scale of 1.5 shows at 1.02.
    const Element portrait = Box(Picture().At(Anchor::Center).Bind(view.HeroImage)).Scale(0.68f);
    // The hero and the equipment picture share one window; `Refresh` activates the one that fits
    // the element.
    const Element window = Box(portrait.At(Anchor::Center, {0, -4}),
                               Picture().Size(210).Contain().At(Anchor::Center, {0, -8}).Bind(view.EquipImage));
    const Element heroFrame =
        Picture("UI/Cards/GoldFrame")
            .Add(Emblem(42, {-2, -54}).Bind(view.SubCommandCard), Emblem(64, {6, 6}).Bind(view.CommandCard));
    const Element equipFrame = Picture("UI/Cards/SteelFrame").Add(Emblem(64, {6, 6}).Bind(view.EquipType));
    const Element card = Picture("UI/Cards/Back").Size(CardSize.x, CardSize.y).Bind(view.Bg);
    // Clipping keeps a large portrait inside the window and off the name strip.
    card.Add(window.Fill({10, 10, 10, 68}).Clip(), heroFrame.Fill().Hidden().Bind(view.HeroFrame),
             equipFrame.Fill().Hidden().Bind(view.EquipFrame),
             Picture("UI/Cards/Cover").Fill().Hidden().Bind(view.BlackMask),
             LevelMedal(60).At(Anchor::TopLeft, {-6, 6}).Bind(view.Level), NameOnCard(view.Name),
             DefaultMark().Bind(view.DefaultObj));
    return Pressable(card).Bind(view.CardBtn);
}

Node& UIAwardCardLayout(UIAwardCard& view) {
    const Element content = Box(Box(Picture().Fill().Cover().Bind(view.CardImg)).Fill({11, 11, 11, 68}).Clip(),
                                Picture("UI/Cards/GoldFrame").Fill(), NameOnCard(view.Name));
    const Element blank = Stack(Picture("UI/Cards/Back").Fill(), Symbol("Person", 84).Alpha(0.4f));
    // The blank face is the one visible at first, which matches a card without an officer.
    const Element face = Box(blank.Fill().Bind(view.BlankCard), content.Fill().Hidden().Bind(view.CardContent));
    const Element lock = Picture("UI/Cards/Cover").Add(Symbol("Lock", 84).At(Anchor::Center, {0, 28}));
    // One node serves as both `LockObj` and `LockedCardBtn`. It fills the card, so a locked card
    // reports its clicks through `Action_ClickLockedCard`, and hiding the lock gives them back to
    // `CardBtn`.
    return Box(Pressable(face.Fill()).Bind(view.CardBtn),
               lock.Fill().Clickable().Hidden().Bind(view.LockObj).Bind(view.LockedCardBtn),
               Selection().Named("Selected").Bind(view.SelectedObj), DefaultMark().Bind(view.DefaultObj))
        .Size(CardSize.x, CardSize.y);
}

Node& AwardCardInfoLayout(Client::AwardCardInfo& view) {
    return OfficerBesideTexts(view.UIAwardCard, view.Title, view.Func, view.Desc);
}

Node& UIAwardCardDetailLayout(UIAwardCardDetail& view) {
    // The result view sits on the hidden plate itself, so `SetResult` reveals the plate by showing
    // its own view.
    const Element result =
        Plate(Row(Symbol("Check", 32), Caption("OfficerJoined", 30)).Gap(10)).With<UIAwardCardResult>();
    return Panel(Column(OfficerBesideTexts(view.UIAwardCard, view.Title, view.Func, view.Desc),
                        result.Hidden().Bind(view.ResultView), Build(ChooseBtnsLayout).Bind(view.ChooseBtns))
                     .Gap(24));
}

Node& HeroOrEquipShopCardLayout(HeroOrEquipShopCard& view) {
    return OnSale(view, Build(UIHeroOrEquipCardLayout).Bind(view.Card));
}

Node& AwardCardShopCardLayout(AwardCardShopCard& view) {
    return OnSale(view, Build(UIAwardCardLayout).Bind(view.Card));
}

} // namespace Quorin
