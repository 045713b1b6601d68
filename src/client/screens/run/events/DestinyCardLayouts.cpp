/*
 * Builds the node trees for destiny cards: the bare card, the card beside its story, the popup,
 * the event and result screens, and the cards on offer. Small helpers make the shared pieces, and
 * the layout functions combine them and bind the nodes to their view. Building and binding happen
 * at once, so a layout may reach into a part it has just built, and some depend on that order.
 * Texts made with an empty key and containers without children are filled in later by other code.
 */
#include "client/screens/run/events/DestinyCardInfoPopup.h"
#include "client/screens/run/events/OfferedCards.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/screens/run/events/UIDestinyCardResult.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/controls/ChooseBtns.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/Icons.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr Vector2 FaceSize{400, 560};
/// Of the texts beside a card: on a screen of its own, and in a popup.
constexpr int StoryWidth = 860, NarrowStoryWidth = 560;

// The frame is added after the picture and the name after the frame, so that each lies over the
// one before. The picture is clipped to its inset box, which keeps a covering image from spilling
// past the frame.
Element CardFace(Element picture, Text*& name) {
    return Box(Box(picture.Fill().Cover()).Fill(14).Clip(), Picture("UI/Fate/CardFrame").Fill(),
               Caption({}, TextSize::Heading).Size(310, 52).At(Anchor::Bottom, {0, 24}).Bind(name))
        .Size(FaceSize.x, FaceSize.y);
}

// The heading is passed in because callers differ: the card info gives a title alone, the result
// screen a note above a title.
Element Story(Element heading, Text*& desc, float width = NarrowStoryWidth) {
    const Element tale = Paragraph().FontSize(30).TextAlign(Anchor::TopLeft).Stretch().Bind(desc);
    return PaperPanel(Column(heading, Divider(), tale).Gap(12).AlignX(Alignment::Start))
        .Padding({44, 32, 44, 38})
        .Width(width);
}

/// Its last child is the column that holds the story.
Element FaceBeside(Element face, Element story) {
    return Row(face, Column(story).Gap(20)).Gap(56);
}

// The width is a template argument so that each instance is a plain function of the view, which is
// the form that Build is given.
template <int Width>
Node& CardInfoLayout(UIDestinyCardInfo& view) {
    return FaceBeside(Build(UIDestinyCardLayout).Bind(view.UIDestinyCard),
                      Story(Title().Bind(view.Title), view.Desc, Width));
}

// The negative offset hangs the plate below the card's lower edge, while the name in CardFace sits
// above that edge.
Element FloorCounter(Text*& floor) {
    return Plate(Row(Symbol("Map", 34), Caption("DestinyFloor"), Caption({}, 30).Colored(Palette::Sun).Bind(floor))
                     .Gap(12))
        .At(Anchor::Bottom, {0, -84});
}

/// The card on the table, in the light, with how far the run has come.
Element Dealt(Element face, Text*& floor) {
    // The glow is wider than the card and goes in as the first child, so that it lies behind the
    // picture.
    Glow(980).Alpha(0.5f).Into(face)->SetSiblingIndex(0);
    return face.Add(FloorCounter(floor));
}

// The frame comes last, after the content.
Element FateScreen(Element content, GeneralFrame*& frame) {
    return Screen(Backdrop("UI/Fate/Places/Crossroads"), Motes(), PopIn(content.At(Anchor::Center, {0, -6})),
                  Build(GeneralFrameLayout).Bind(frame));
}

// Hidden as a whole, so a result shows just the gains it brought. The caption and the content come
// and go with the area.
Element Gain(Node*& area, Text*& tip, Element gained) {
    return Panel(Column(Heading().Colored(Palette::Gold).Bind(tip), gained).Gap(16))
        .Width(StoryWidth)
        .Hidden()
        .Bind(area);
}

// Stacks the offer over its choice buttons in one panel, for both the chest and the level-up card.
Element OnOffer(Element offer, ChooseBtns*& buttons) {
    return Panel(Column(offer, Build(ChooseBtnsLayout).Bind(buttons)).Gap(24));
}

// Shared by the small chest card and its detail panel, so that both show the same picture.
Element ChestFace(Text*& name) {
    return CardFace(Picture("UI/Fate/FateCards/Treasure"), name);
}

} // namespace

Node& UIDestinyCardLayout(UIDestinyCard& view) {
    return CardFace(Picture().Bind(view.CardImage), view.NameText).Clickable().Bind(view.CardBtn);
}

Node& UIDestinyCardInfoLayout(UIDestinyCardInfo& view) {
    return CardInfoLayout<NarrowStoryWidth>(view);
}

Node& DestinyCardInfoPopupLayout(DestinyCardInfoPopup& view) {
    // Must be built before the stamp, which is placed inside the card that this line creates.
    const Element info = Build(UIDestinyCardInfoLayout).Bind(view.DestinyCardInfo);
    const Element stamp =
        Plate(Row(Disc(56, Tone::Green).Add(Symbol("Check", 32)), Caption("DestinyCardDone", 38)).Gap(14));
    // Goes into the card's own node, so it stays centred on the picture and not on the whole
    // panel. It starts hidden, and ShowDestinyCardInfo switches it by the card's Finished flag.
    stamp.At(Anchor::Center)
        .Rotate(12)
        .Hidden()
        .Bind(view.FinishedMarkObj)
        .Into(view.DestinyCardInfo->UIDestinyCard->GetNode());
    return Modal(Panel(info).Padding(48).Add(CloseButton().Bind(view.CloseBtn)));
}

Node& DestinyCardEventUnitLayout(DestinyCardEventUnit& view) {
    const Element texts = Column(Caption({}, 32).Colored(Palette::Sun).Bind(view.TitleText),
                                 Paragraph().FontSize(24).TextAlign(Anchor::Left).Bind(view.DescText));
    const Element row = Row(Picture().Size(80).Bind(view.Emblem), texts.AlignX(Alignment::Start).Grow(),
                            Symbol("Right", 34).Alpha(0.7f));
    // One node serves as both the button and its image, so the whole row can be clicked.
    return Pressable(Plate(row.Gap(18)).Padding({20, 12}).Width(StoryWidth).MinHeight(108))
        .Bind(view.UnitBtn)
        .Bind(view.BtnImg);
}

Node& UIDestinyCardDetailLayout(UIDestinyCardDetail& view) {
    const Element info = Build(&CardInfoLayout<StoryWidth>).Bind(view.DestinyCardInfo);
    // Changes the card's node in place, which is why the result is not used. The line above has to
    // run first, or the pointers are still null.
    Dealt(view.DestinyCardInfo->UIDestinyCard->GetNode(), view.CurFloorText);
    // The choices go under the story by way of the row's last child. A further child added to that
    // row after the story column would receive them instead.
    Column().Gap(12).Bind(view.EventSelectionTrans).Into(*info->Children().back());
    return FateScreen(info, view.GeneralFrame);
}

Node& UIDestinyCardResultLayout(UIDestinyCardResult& view) {
    const Element heading = Column(Note().Bind(view.CardTitleText), Title().Bind(view.ResultTitleText));
    // The four gains sit under the story in a fixed order, and those that stay hidden belong to
    // results without such a gain.
    const Element outcome =
        Column(Story(heading.AlignX(Alignment::Start), view.ResultDescText, StoryWidth),
               Gain(view.GetCurrencyObj, view.CurrencyTipText, Row().Gap(16).Bind(view.CurrencyTrans)),
               Gain(view.HeroTipObj, view.HeroTipText, Row().Gap(16).Bind(view.HeroListTrans)),
               Gain(view.HeroTransTipObj, view.HeroTransTipText, Build(HeroTransIconLayout).Bind(view.HeroTransIcon)),
               Gain(view.EquipTipObj, view.EquipTipText, Build(EquipIconLayout).Bind(view.EquipIcon)));
    const Element face = Dealt(Build(UIDestinyCardLayout).Bind(view.UIDestinyCard), view.FloorText);
    return FateScreen(FaceBeside(face, outcome.Gap(20)), view.GeneralFrame);
}

Node& ChestCardLayout(ChestCard& view) {
    return Pressable(ChestFace(view.Name)).OnClick(view, &ChestCard::ClickCard);
}

Node& ChestCardInfoLayout(ChestCardInfo& view) {
    return OnOffer(FaceBeside(ChestFace(view.Name), Story(Title().Bind(view.Title), view.Desc)), view.ChooseBtns);
}

Node& LevelUpCardLayout(LevelUpCard& view) {
    // The view is passed as its base class, so the inherited card fields are bound and no second
    // card component is built.
    return Pressable(UIDestinyCardLayout(view));
}

Node& LevelUpCardInfoLayout(LevelUpCardInfo& view) {
    // Called directly and not through Build, because the view is itself the UIDestinyCardInfo to
    // be filled.
    return OnOffer(UIDestinyCardInfoLayout(view), view.ChooseBtns);
}

Node& UIBattleFateCardLayout(UIBattleFateCard& view) {
    // The click handler is attached here, while the view keeps only the button's image.
    const Element enter = PrimaryButton("EnterBattle").OnClick(view, &UIBattleFateCard::EnterUIPrepareFromCard);
    return Panel(
        Column(Build(UIDestinyCardInfoLayout).Bind(view.DestinyCardInfo), enter.Bind(view.BattleCardsBtn)).Gap(24));
}

} // namespace Quorin
