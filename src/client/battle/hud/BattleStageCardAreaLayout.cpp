/*
 * Builds the card face, the card slot, and the small and the big card area. Both areas share Tray,
 * which lays out the shelves, the footer and the slots and binds them to the view's fields; they
 * differ in the button behind it, the scale and the legend. The group and index that Slots writes
 * into each card are what the area later uses to match slots with cards, and several sizes here
 * are relied on by the area's own arithmetic.
 */
#include <fmt/format.h>

#include "battle/pve/BattlePVE.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/HudParts.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr Vector2 CardSize{98, 132};
// A card's width of 98 and a gap of 10.
constexpr float Pitch = 108;
/// Of the cards' lower edges, and of the middle of the line beneath them.
constexpr float CardsY = 46, FooterY = 23;
// Two stash slots end at 30 + 108 + 98 = 236, and the same margin of 30 closes the shelf at 266; a
// row of eight would end at 884 and close at 914. The two shelves take 1180 of the tray's 1200,
// which leaves 20 between them.
constexpr float HandWidth = 914, StashWidth = 266, TrayWidth = 1200, TrayHeight = 100;

/// Slots are pinned, since the one that is dragged changes its place among its siblings.
Element Slots(int group, int count, std::vector<BattleStageCard*>& field) {
    const auto slot = [group](int index) {
        return Build(BattleStageCardLayout)
            .At(Anchor::BottomLeft, {30 + Pitch * static_cast<float>(index), CardsY})
            .Edit<BattleStageCard>([&](BattleStageCard& card) {
                card.Group = group;
                card.IndexInGroup = index;
            });
    };
    // The tray is lower than its cards, which reach from 46 to 178 and so stand out above its
    // upper edge of 100.
    return Box(Repeat(count, slot)).Height(TrayHeight).BindAll(field);
}

/// `depth` is how far it reaches below the tray's lower edge.
Element Shelf(float width, float depth) {
    return Box(Picture("Theme/Panel").Fill({-20, -20, -20, -20 - depth}).PassThrough()).Size(width, 134).Blocking();
}

Element EnergyBar(BattleStageCardArea& view) {
    constexpr float width = 560;
    // The fill must start at the full width, because the area reads it on creation as the length
    // of a full bar. It hangs from the left edge, as RefreshEnergy measures from there and sets
    // only the width.
    const Element fill = Picture(ToneSprite("Bar", Tone::Gold)).Size(width, 30).At(Anchor::Left).Bind(view.MaskImage);
    const Element change = Picture(ToneSprite("Bar", Tone::Gold)).Alpha(ChangeAlpha).Size(0, 30).At(Anchor::Left);
    const Element tail = Solid(Palette::White.WithAlpha(0.9f)).Size(3, 22).Bind(view.TailImg);
    return Box(fill, change.Bind(view.ChangeImg), tail, BarLabel().At(Anchor::Center).Bind(view.EnergyText))
        .Background("Theme/Track")
        .Size(width, 30)
        .Pivot(Anchor::Left);
}

Element AutoSort(BattleStageCardArea& view) {
    const Element track = Picture("Theme/SwitchOff").Size(66, 34);
    // SwitchOn lies over SwitchOff and is faded in and out, so the track itself never changes. The
    // track is 32 longer than the knob, which matches the 16 to either side in PartOnPos and
    // PartOffPos.
    track.Add(Picture("Theme/SwitchOn").Fill().Bind(view.AutoSortBtnEnabledImg),
              Picture("Theme/Knob").Size(34).Bind(view.AutoSortPart));
    return Row(Note("AutoSort").Bold().NoWrap(), track).Gap(8).Height(44).Blocking().Clickable().Bind(view.AutoSoryBtn);
}

// The element given as `shelves` becomes the parent of both shelves. The small area passes its
// button, so the shelves are part of what switches areas; the big one passes a plain box and keeps
// its button behind the tray.
Element Tray(BattleStageCardArea& view, Element shelves, std::string_view handle, float depth) {
    const Element energy = Row(Picture("UI/CardType/ENIcon").Size(34), EnergyBar(view)).Gap(6).PassThrough();
    const Element footer = Row(energy, Spacer(), AutoSort(view), Symbol(handle, 34).PassThrough().Bind(view.BgHandle));
    const Element stash = Note("Stash").Bold().At(Anchor::Bottom, {0, FooterY - 15}).PassThrough();
    shelves.Fill().Add(Shelf(HandWidth, depth).At(Anchor::BottomLeft),
                       Shelf(StashWidth, depth).At(Anchor::BottomRight).Add(stash));

    const Element hand = Slots(BattlePVE::HandGroup, BattlePVE::PlayerMaxCardNum, view.CardsAvailable);
    const Element kept = Slots(BattlePVE::StashGroup, 2, view.CardsStash);
    // The footer is 46 high, just up to the cards' lower edges, and keeps 26 free at both ends of
    // the hand's shelf. The slots come after it and the shelves, so they are drawn on top.
    return Box(shelves, footer.Gap(14).Size(HandWidth - 52, 2 * FooterY).At(Anchor::BottomLeft, {26, 0}),
               hand.Width(HandWidth).At(Anchor::BottomLeft).Bind(view.CardsAvailableGroup),
               kept.Width(StashWidth).At(Anchor::BottomRight).Bind(view.CardStashTrans))
        .Size(TrayWidth, TrayHeight);
}

Element Legend() {
    const auto entry = [](int index) {
        // The type's name is part of three keys: "EN" gives CardNameEN, CardRuleEN and the picture
        // UI/CardType/ENIcon. A new type needs all of them.
        const std::string_view type = BattleCard::CardTypes.at(static_cast<std::size_t>(index));
        const Element words = Column(Heading(fmt::format("CardName{}", type)).FontSize(30),
                                     Paragraph(fmt::format("CardRule{}", type)).FontSize(24).Width(270));
        return Row(Picture(fmt::format("UI/CardType/{}Icon", type)).Size(84), words.AlignX(Alignment::Start))
            .Gap(14)
            .AlignY(Alignment::Start);
    };
    const Element types = Row(Repeat(BattleCard::BattleCardTypesNum, entry)).Gap(28).AlignY(Alignment::Start);
    return Dialog(Ribbon("BattleCards"),
                  Column(types, Divider(), Paragraph("CardAreaHelp").Width(1500).Centered()).Gap(18));
}

} // namespace

// Used by the slots and also by the copies that fly off when cards are left unspent, so it has a
// size of its own and no need of a slot around it.
Node& BattleCardFaceLayout(BattleCardFace& view) {
    const Element name =
        Paragraph().FontSize(TextSize::Small).Bold().Colored(Palette::Ink).Centered().NoWrap().Shrink();
    return Picture()
        .Size(CardSize.x, CardSize.y)
        .Bind(view.Picture)
        .Add(name.Size(88, 30).At(Anchor::Bottom, {0, 2}).Bind(view.Name));
}

Node& BattleStageCardLayout(BattleStageCard& view) {
    // The glow comes first and lies behind the face, the pattern last and over it. All three start
    // hidden, in line with a new slot that has no card and no marks.
    const Element card = Box(Picture("Hud/CardGlow").Fill(-24).Hidden().Bind(view.SpentGlow),
                             Build(BattleCardFaceLayout).Hidden().Bind(view.CardType),
                             Picture("Hud/CardPattern").Fill(-24).Hidden().Bind(view.LightingEffect));
    const Element lock = Stack(Symbol("Lock", 46).Colored(Palette::Muted)).Background("Theme/Slot").Fill().Alpha(0.9f);
    // The moving part lets the pointer through: a dragged picture follows the pointer and would
    // otherwise cover the slot it is dropped on. The lock is outside that part, so it neither
    // rises nor moves with it.
    return Box(Picture("Theme/Stud").Size(24).Alpha(0.3f), card.Fill().PassThrough().Bind(view.ImgRoot),
               lock.Hidden().Bind(view.LockObj))
        .Background("Theme/Slot")
        .Size(CardSize.x, CardSize.y);
}

Node& SmallCardAreaLayout(BattleStageCardArea& view) {
    return Tray(view, Box().Clickable().Bind(view.BgButton), "Up", 80);
}

Node& BigCardAreaLayout(BattleStageCardArea& view) {
    constexpr float beyondAnyScreen = -2000;
    // The order matters: the dimming and the button lie at the back, so a click beside the tray
    // reaches the button, and the legend lets clicks through to it. At 1.4 the tray is 1680 wide,
    // within the 1920 of the layout.
    return Box(Solid(Palette::Dim).Fill(beyondAnyScreen).PassThrough().Hidden().Bind(view.BigBlackImgMask),
               Box().Fill(beyondAnyScreen).Blocking().Clickable().Hidden().Bind(view.BgButton),
               Legend().At(Anchor::Center, {0, 150}).PassThrough().Bind(view.Legend),
               Tray(view, Box().PassThrough(), "Down", 14).Scale(1.4f).At(Anchor::Center, {0, -270}))
        .Size(1920, 1080);
}

} // namespace Quorin
