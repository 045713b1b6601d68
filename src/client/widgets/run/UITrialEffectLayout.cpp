/*
 * Builds the nodes of the effect widgets and binds them to the fields that the widgets fill. The
 * main panel puts the effect list beside faction, officer and statues, and holds three notices for
 * their details. Two of these close themselves through Notice, while the officer's is closed by
 * the widget through MaskBtn.
 */
#include "client/widgets/WidgetParts.h"
#include "client/widgets/run/UITrialEffect.h"
#include "client/widgets/text/RichText.h"

namespace Quorin {

using namespace Ui;

namespace {

Element Body(Text*& text) {
    return PaperRichText().FontSize(28).Centered().Bind(text);
}

Element Page(Element header, Element body) {
    return PaperPanel(Column(header, Divider(), body).Gap(16)).Width(720).Padding(44);
}

/// Closes with a click beside it.
Element Notice(Element page, Node*& field) {
    Button* mask = nullptr;
    // Overlay fills mask, so the click can be hooked up only afterwards. The handler keeps its own
    // copy of the element because the local one is gone by then.
    const Element overlay = Overlay(page, mask).Bind(field);
    Element(mask->GetNode()).OnClick([overlay] { overlay->SetActive(false); });
    return overlay;
}

Element Effects(UITrialEffect& view) {
    // The children of EffectRows are destroyed at each refresh, so the empty mark goes into the
    // well around the list instead.
    const Element rows = Column().AlignX(Alignment::Stretch).Gap(10).Bind(view.EffectRows);
    const Element empty =
        Note("NoRunEffects").FontSize(26).Width(520).Centered().At(Anchor::Center).Bind(view.EmptyMark);
    return Column(Section("RunEffects"), Well(ScrollList(rows)).Padding(12).Add(empty).Grow().Stretch()).Gap(12).Grow();
}

Element Allies(UITrialEffect& view) {
    const Element faction =
        Column(Picture().Size(132).Bind(view.FactionIcon), Heading().NoWrap().Shrink().Bind(view.FactionName),
               Paragraph().FontSize(24).Centered().Shrink().MaxHeight(150).Bind(view.FactionEffect));
    const Element card = Build(UIAwardCardLayout).Bind(view.Officer);
    // FactionBtn covers just the tile, so its heading stays when there is no faction. OfficerArea
    // takes in the heading too, so the whole officer column goes.
    const Element top =
        Row(Column(Section("RunFaction"), Pressable(Tile(faction.Gap(6))).Height(360).Stretch().Bind(view.FactionBtn))
                .Gap(12)
                .Grow(),
            Column(Section("RunOfficer"), card).Gap(12).Bind(view.OfficerArea));
    // One icon for each StatueEnum value, since UITrialEffect::Refresh indexes them by a statue's
    // place in the list.
    const auto statues = static_cast<int>(EnumValues<StatueEnum>().size());
    const Element idols = Row(Repeat(statues, [](int) { return Build(IdolIconLayout); })).BindAll(view.IdolIcons);
    return Column(top.Gap(24).AlignY(Alignment::Start).Height(416).Stretch(), Section("RunStatues"), idols.Gap(12))
        .Gap(10)
        .Width(720);
}

} // namespace

Node& PassiveWithDescLayout(PassiveWithDesc& view) {
    const Element icon = Picture().Size(88).Contain().Bind(view.Icon);
    icon.Add(LevelMedal(40).At(Anchor::BottomRight, {8, -6}).Bind(view.Level));
    const Element texts = Column(Title().FontSize(28).Bind(view.Name), RichText().FontSize(24).Bind(view.Desc));
    return Tile(Row(icon, texts.AlignX(Alignment::Start).Grow()).Gap(22));
}

Node& UIPassiveLayout(UIPassive& view) {
    return Picture().Size(88).Contain().Bind(view.Icon);
}

Node& UITrialEffectLayout(UITrialEffect& view) {
    const Element statue =
        Page(Row(LevelMedal().Bind(view.StatueLevel), Title().Bind(view.StatueName)).Gap(14), Body(view.StatueContent));
    const Element faction = Page(Title().Bind(view.FactionInfoName), Body(view.FactionInfoEffect));
    const Element officer =
        Page(Title().Bind(view.OfficerName),
             Column(Body(view.OfficerFunc), Note().FontSize(24).Centered().Bind(view.OfficerDesc)).Gap(16));
    // Of the 1480 across, Allies takes 720 and the gap 32, which leaves at most 728 for the
    // growing effect list.
    const Element panel = Panel(Row(Effects(view).Stretch(), Allies(view)).Gap(32)).Size(1480, 720);
    panel.Add(Notice(statue, view.StatueInfo), Notice(faction, view.FactionInfoObj),
              Overlay(officer, view.MaskBtn).Bind(view.OfficerInfo));
    // MaskBtn is bound by the Overlay call above, so this line has to come after it.
    Element(view.MaskBtn->GetNode()).Blocking(8000);
    return panel;
}

} // namespace Quorin
