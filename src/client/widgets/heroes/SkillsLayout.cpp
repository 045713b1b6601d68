/*
 * Builds the skill icon, the price and the two panes that explain a skill. Both panes use
 * Explanation for the fields they share through SkillPane. They differ in their frame and in how
 * they are operated: one closes on a click outside, the other has two tabs above it.
 */
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/heroes/Skills.h"
#include "client/widgets/text/RichText.h"

namespace Quorin {

using namespace Ui;

namespace {

// Binds the fields that SkillPane::Explain writes to. The caller supplies the text element for the
// description, to suit its panel.
Element Explanation(SkillPane& view, Element description) {
    const Element kind =
        Row(Note("ActiveSkill").FontSize(26).Hidden().Bind(view.ActiveSkillInfo),
            Note("PassiveSkill").FontSize(26).Bind(view.PassiveSkillInfo), Element(SkillPriceLayout(view.Price)));
    const Element names = Column(Heading().NoWrap().Shrink().Bind(view.SkillName), kind.Gap(16).Height(40));
    return Column(Row(Build(SkillIconLayout).Bind(view.SkillIcon), names.AlignX(Alignment::Start).Grow()).Gap(20),
                  Divider(), description.FontSize(28).MinHeight(70).TextAlign(Anchor::TopLeft).Bind(view.Desc))
        .AlignX(Alignment::Stretch)
        .Gap(14);
}

// The label is a SkillMode as a number, 0 for Passive and 1 for Active, because ClickSkillLabel
// casts it. Reordering the enum would swap what the tabs do.
Element SwitchLabel(SkillInfoWithSwitch& view, const char* key, int label, Node*& chosenLook) {
    const Element chosen = Stack(Heading(key).FontSize(30).Colored(Palette::Ink)).Background("Theme/TabOn");
    return Tab(key).Add(chosen.Padding({0, 8, 0, 0}).Fill().Hidden().Bind(chosenLook)).OnClick([&view, label] {
        view.ClickSkillLabel(label);
    });
}

} // namespace

Node& SkillIconLayout(SkillIcon& view) {
    const Element icon = Box(Picture("Theme/Slot").Fill(3), Picture().Fill().Contain().Bind(view.SkillImg),
                             Picture("Theme/Slot").Fill().Alpha(0.6f).Hidden().Bind(view.ImageUnactivated));
    // SkillIcon::OnCreate hangs both the click and the hold on this button, so it must be in place
    // before that runs.
    view.LongClickBtn = &icon->Add<LongClickBtn>();
    view.LongClickBtn->Img = view.SkillImg;
    return Pressable(icon.Size(96));
}

Node& SkillPriceLayout(SkillPrice& price) {
    const Element energy = Row(Symbol("Energy", 32).Colored(Palette::Energy), Paragraph().Bold().Bind(price.Energy));
    return Row(energy.Gap(4).Hidden().Bind(price.EnergyObj), Build(BattleCardListLayout).Hidden().Bind(price.Cards));
}

Node& HeroDetailSkillViewLayout(HeroDetailSkillView& view) {
    Button* background = nullptr;
    const Element pane = Overlay(PaperPanel(Explanation(view, PaperRichText())).Width(720).Padding(40), background);
    // Overlay hands back its backdrop through the second argument, so this link can be made only
    // after the pane is built.
    background->Clicked.Add(&view, &HeroDetailSkillView::Close);
    return pane;
}

Node& SkillInfoWithSwitchLayout(SkillInfoWithSwitch& view) {
    const Element labels = Row(SwitchLabel(view, "PassiveSkill", 0, view.PassiveSkillLabal),
                               SwitchLabel(view, "ActiveSkill", 1, view.ActiveSkillLabal));
    return Column(labels.Gap(6), Panel(Explanation(view, RichText())).Width(640));
}

} // namespace Quorin
