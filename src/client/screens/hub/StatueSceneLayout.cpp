/*
 * Builds the widget tree of the statue screen and fills the view's pointers on the way: `Bind` and
 * `BindAll` hand each built widget to a field of the view. `Shrine` makes the row of statue icons
 * at the top, while `Card`, `Details` and the upgrade box share one panel at the bottom. Widgets
 * that replace one another are stacked in the same place, with the less usual one hidden at first,
 * so the view only has to switch them on and off.
 */
#include "client/screens/hub/StatueScene.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/EnumNames.h"

namespace Quorin {

using namespace Ui;

namespace {

// The card is laid out at 98 by 132 and drawn at about 167 by 224, which fits the 230 by 240
// picture area.
constexpr float CardScale = 1.7f;
constexpr float DetailsWidth = 620;

/// The kind of battle card that the statue strengthens, drawn as in a battle, with the way to the manual.
Element Card(StatueScene& view) {
    const Element name =
        Paragraph().FontSize(TextSize::Small).Bold().Colored(Palette::Ink).Centered().NoWrap().Shrink().Size(88, 30);
    const Element card = Picture()
                             .Size(98, 132)
                             .Bind(view.BattleCardImg)
                             .Add(name.At(Anchor::Bottom, {0, 2}).Bind(view.BattleCardNameTxt));
    const Element manual =
        Row(RoundButton("Manual", Tone::Teal, 72).Bind(view.InfoBtn), Caption("IdolManual", TextSize::Small))
            .Gap(8)
            .Bind(view.StatueinfoObj);
    // The statue of wisdom strengthens the party's runes rather than a card.
    const Element runes =
        Stack(Glow(260), Disc(170, Tone::Purple).Add(Symbol("Rune", 110))).Hidden().Bind(view.RuneObj);
    // The scale sits on an inner stack and the binding on the outer one, so switching
    // `BattleCardObj` off takes the glow with it and leaves the place free for the runes.
    const Element picture = Stack(Stack(Glow(300), Stack(card).Scale(CardScale)).Bind(view.BattleCardObj), runes);
    return Column(picture.Size(230, 240), Spacer(), manual).Gap(8).Width(260).Stretch();
}

Element Details(StatueScene& view) {
    // 620 - 40 gives 580, the same width as the text for the next level, so both wrap alike.
    const Element now = Well(Paragraph().Width(DetailsWidth - 40).Bind(view.StatueInfoTxt)).Stretch();
    const Element next = Column(Heading().FontSize(30).Colored(Palette::Gold).Bind(view.NextLvTxt),
                                Paragraph().Width(DetailsWidth - 40).Bind(view.NextLvInfoTxt))
                             .Gap(8)
                             .Stretch()
                             .Bind(view.StatueNextInfoObj);
    const Element heading = Row(Title().NoWrap().Bind(view.StatueNameTxt), Spacer(),
                                Heading().Colored(Palette::Gold).NoWrap().Bind(view.StatueLevelTxt))
                                .Gap(20)
                                .Stretch();
    return Column(heading, now, next)
        .Gap(16)
        .Width(DetailsWidth)
        .AlignX(Alignment::Start)
        .AlignY(Alignment::Start)
        .Stretch();
}

Element Shrine(StatueScene& view) {
    // The count comes from the enum, so a further statue gets its icon without a change here.
    const int statues = static_cast<int>(EnumValues<StatueEnum>().size());
    return Row(Repeat(statues, [](int) { return Build(IdolIconInShamanLayout); })).Gap(28).BindAll(view.IdolIcons);
}

} // namespace

Node& StatueSceneLayout(StatueScene& view) {
    const Element top = Column(Stack(Glow(280), Disc(150, Tone::Gold).Add(Symbol("Trophy", 96))),
                               Paragraph("IdolLevelMax").Colored(Palette::Gold))
                            .Gap(12);
    // The upgrade box and the top level's trophy share a fixed width of 480, so swapping them does
    // not shift the rest of the row.
    const Element upgrade =
        Stack(Build(LvUpModelLayout).Bind(view.LvUpModel), top.Hidden().Bind(view.MaxLevelObj)).Width(480);
    const Element page =
        Panel(Row(Card(view), Details(view), upgrade).Gap(40).AlignY(Alignment::Stretch).Size(1420, 340))
            .Padding({40, 32, 40, 32});
    // Offsets from a top anchor are negative to go down: the shrine starts 20 below the frame's
    // top bar.
    return Screen(Backdrop("UI/RaiseUI/Idol/Bg"), Motes(),
                  Shrine(view).At(Anchor::Top, {0, -GeneralFrame::TopHeight - 20}), page.At(Anchor::Bottom, {0, 36}),
                  Build(GeneralFrameLayout).Bind(view.GeneralFrame));
}

} // namespace Quorin
