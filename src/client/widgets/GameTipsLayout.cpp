/*
 * Lays out the tip windows and the layer that holds them. Both window layouts bind the fields of
 * the same class, so its code drives either. The boss panel is built once and starts hidden, while
 * the general layout is built anew for each tip that opens.
 */
#include "client/theme/Theme.h"
#include "client/widgets/GameTips.h"

namespace Quorin {

using namespace Ui;

namespace {

Element NeverAgain(GeneralGameTip& view) {
    // Hidden at first, to match a switch that starts off; NeverTip then changes both together.
    const Element mark = Symbol("Check", 34).Colored(Palette::Good).Hidden().Bind(view.NeverTipImg);
    const Element row =
        Row(Stack(mark).Background("UI/Widgets/PaperStrip").Size(40), Note().Bind(view.NeverText)).Gap(12);
    return Pressable(row).Blocking(TouchSize).Bind(view.NeverRestartTipBtn);
}

Node& BossTipLayout(GeneralGameTip& view) {
    // SetDataForUniqueTip leaves the picture alone, so the skull stays although it is bound as
    // TipImage.
    const Element body =
        Row(Disc(120, Tone::Red).Add(Symbol("Skull", 76).Bind(view.TipImage)), Paragraph().Grow().Bind(view.TipText));
    // GameTipsLayout finds the button by this name in order to bind it.
    const Element footer = Row(NeverAgain(view), Spacer(), SmallButton("OpenManual").Named("Manual"));
    return PopIn(PaperPanel(Column(Title("BossTipTitle"), body.Gap(28).Stretch(), footer.Stretch()).Gap(24)))
        .Width(860)
        .Padding({48, 36})
        .Add(CloseButton().Bind(view.CloseBtn));
}

} // namespace

Node& GeneralGameTipLayout(GeneralGameTip& view) {
    // The picture stays hidden until SetData gets a row that names an image.
    const Element content = Column(Row(Picture("Theme/Stud"), Title("TipTitle").FontSize(30)).Gap(8),
                                   Picture().MaxWidth(320).MaxHeight(200).Contain().Hidden().Bind(view.TipImage),
                                   Paragraph().FontSize(24).Bind(view.TipText), NeverAgain(view));
    return PopIn(PaperPanel(content.AlignX(Alignment::Start).Gap(12)))
        .Width(400)
        .Add(CloseButton().Bind(view.CloseBtn));
}

Node& GameTipsLayout(GameTips& view) {
    // The name must equal the boss entry in IdOf, or the tip would not find its panel.
    const Element boss = Build(BossTipLayout).Named("Boss").Hidden();
    Element(*boss->FindDescendant("Manual")).Bind(view.BossTipBtn);
    // The manual opens on the canvas beneath, where the panel and its mask would cover it.
    view.BossTipBtn->Clicked.Add(&boss.Get<GeneralGameTip>(), &GeneralGameTip::CloseTip);
    // The order matters: the mask lies over the general tips and under the special panels.
    return Screen(Stack().AlignY(Alignment::Start).At(Anchor::TopRight, {-46, -190}).Bind(view.GeneralTips),
                  Solid(Palette::Dim).Fill().Bind(view.MaskImg), Stack(boss).Fill().Bind(view.SpecialTipsContainer));
}

} // namespace Quorin
