/*
 * Builds the node trees of the enchantment widgets and binds the pointers through which the views
 * write to them, so a view is usable only once its layout has run. EnchantInfoLayout is the entry:
 * it makes a unit for each slot and a line for each level, gathers them in the view's vectors and
 * adds the two popups. The order in those vectors matters, as Refresh pairs units with slots by
 * position and ShowEnchDetial counts levels the same way.
 */
#include "battle/records/Equip.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/controls/Attachments.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/text/RichText.h"
#include "data/rows/EquipRows.h"

namespace Quorin {

using namespace Ui;

namespace {

Node& EnchantAttrUnitLayout(EnchantAttrUnit& view) {
    // The two signs can share one disc because SetUnit turns one on and the other off.
    const Element button =
        Disc(52).Add(Symbol("Forge", 32).Bind(view.ForgeSign), Symbol("Info", 28).Bind(view.InfoSign));
    Pressable(button.With<ButtonWithPointerEvent>()).Blocking(72).Bind(view.EnchantBtn);
    // After SetUnit the column holds either the name and quality or the text for an empty slot,
    // not all three.
    const Element texts = Column(Paragraph().FontSize(24).Bold().NoWrap().Shrink().Bind(view.EnchanName),
                                 Note().Bold().Bind(view.QualityTxt), Note().Bind(view.NullAttrDes));
    const Element icon = Picture().Size(52).Contain().Bind(view.EnchantedIcon);
    return OnPaper(Row(icon, texts.AlignX(Alignment::Start).Grow(), button))
        .Background("UI/Widgets/PaperStrip")
        .Gap(8)
        .Padding({14, 0, 10, 0})
        .Size(324, 76);
}

Node& EnchanRangeUnitLayout(EnchanRangeUnit& view) {
    return Row(Note().FontSize(24).Bold().Bind(view.LevelText), Spacer(), Paragraph().FontSize(24).Bind(view.info))
        .Width(240);
}

Node& EnchantOPsViewLayout(EnchantOPsView& view) {
    const Element header =
        Row(Picture().Size(72).Contain().Bind(view.EnchantTypeIcon), Heading().Bind(view.EnchanName));
    const Element tips = Column(Divider(), PaperRichText().FontSize(28).Centered().Bind(view.EnchanInfo)).Gap(14);
    // Stacked in one place, since Show activates AddEnchant for an empty slot and ReEnchant for a
    // filled one.
    const Element enchantLabel =
        Stack(Caption("AddEnchant", 30).Bind(view.AddEnchant), Caption("ReEnchant", 30).Bind(view.ReEnchant));
    // The reforge button is bound twice: as a button to switch it off, and as a node to dim it.
    const Element buttons = Row(ButtonOf(Caption("Reforge", 30)).Bind(view.BtnReforg).Bind(view.ReforgeCanvasGroup),
                                ButtonOf(enchantLabel, Tone::Orange).Bind(view.BtnEnchant));
    const Element usesLeft = Row(Paragraph("EnchantUsesLeft"), Heading().Bind(view.FreeCostTiem)).Gap(12);
    // The uses left and the buttons form one part, so hiding EnchantPart turns the popup into one
    // for reading only.
    const Element content = Column(header.Gap(16), tips.Stretch().Bind(view.EnchanTips),
                                   Column(usesLeft, buttons.Gap(16)).Gap(12).Bind(view.EnchantPart));
    return Overlay(PaperPanel(content.Gap(18)).Width(640), view.MaskClick);
}

} // namespace

Node& EnchantInfoLayout(EnchantInfo& view) {
    const auto unit = [](int slot) {
        return Build(EnchantAttrUnitLayout).Edit<EnchantAttrUnit>([slot](EnchantAttrUnit& made) { made.Index = slot; });
    };
    const Element units = Grid(2, Repeat(Equip::EnchantSlots, unit)).Gap(8).BindAll(view.EnchantAttrUnits);
    const Element ranges =
        Column(Repeat(EnchantAttrInfo::MaxEnchantlv, [](int) { return Build(EnchanRangeUnitLayout); }));
    const Element help = RoundButton("Help", Tone::Violet, 44).At(Anchor::TopRight, {0, 8}).Bind(view.GoEnchantInfoBtn);
    // The detail panel's pivot has a height outside 0 to 1, which puts it beyond the panel's edge.
    // The panel thus stands clear of the clicked point by 0.14 of its own height instead of
    // covering it.
    return Column(Section("Enchantments"), Note("CannotEnchant").FontSize(26).Hidden().Bind(view.CannotTip),
                  units.Stretch(), help,
                  PaperPanel(ranges.Gap(4).BindAll(view.EnchanRangeUnitsArr))
                      .At(Anchor::Bottom)
                      .Pivot({0.5f, -0.14f})
                      .With<ClickClose>()
                      .Hidden()
                      .Bind(view.EnchanDetialOiew),
                  Build(EnchantOPsViewLayout).Bind(view.EnchantOPsView))
        .Gap(10);
}

} // namespace Quorin
