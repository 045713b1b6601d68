/*
 * Builds the panel about a hero: portrait and attack facts on the left, a sheet with stats, card
 * types, runes and skills on the right. `HeroDetailsLayout` joins the two, then adds the skill
 * panel, the story and the operation button. The helpers write their nodes into the pointers that
 * `HeroDetails` later fills, so all of them must be bound before its first refresh. Health labels
 * and the standing figure have layouts of their own for use elsewhere.
 */
#include "client/widgets/WidgetParts.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/Runes.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float StageWidth = 360;
// Half of the sheet on the right. Two halves with a gap of 8 make 588; with the stage's 360 and
// the gap of 28 that is 976 of the panel's 1040, which leaves 64 for its edges. Change these
// widths together.
constexpr float HalfColumn = 290;

Element Fact(std::string_view symbol, const char* name, Element value, float width) {
    // The name takes the spare room and shrinks when it is too long, so the value keeps its size
    // at the right end.
    return Well(Row(Symbol(symbol, 30), Note(name).NoWrap().Shrink().Grow(), value).Gap(8))
        .Padding({12, 0})
        .Size(width, 56);
}

Element Figure(Text*& text) {
    return Paragraph().FontSize(28).Bold().NoWrap().Bind(text);
}

Element StatRow(std::string_view symbol, const char* name, HeroDetails::Stat& stat) {
    return Fact(symbol, name, Row(Figure(stat.Base), Note().Bold().NoWrap().Bind(stat.Ext)).Gap(2), HalfColumn);
}

Element Portrait(HeroDetails& view) {
    // At 440 the picture is wider than the stage's 360, so it has to be clipped. The negative
    // offset moves it down.
    const Element picture = Box(Picture().Size(440).At(Anchor::Center, {0, -28}).Bind(view.Avatar)).Fill(4).Clip();
    const Element stage = Picture("UI/TeamInfo/Stage");
    // The standing figure brings its own stage and is added after the avatar, so it covers the
    // avatar when shown. The story button comes last to stay clickable above both.
    stage.Add(picture, Build(HeroAnimationFigureLayout).At(Anchor::Center).Hidden().Bind(view.HeroAnimationFigure),
              RoundButton("Manual", Tone::Violet, 60)
                  .At(Anchor::BottomRight, {-8, 8})
                  .OnClick(view, &HeroDetails::ShowHeroStory));
    return Column(stage, Fact("Battle", "AttackTypeLabel", Figure(view.AttackType), StageWidth),
                  Fact("Range", "AttackRangeLabel", Figure(view.AttackRange), StageWidth))
        .Gap(10);
}

Element SkillEntry(SkillIcon*& icon, Text*& name, Element kind) {
    const Element texts = Column(Paragraph().Bold().Shrink().MaxHeight(66).Bind(name), kind);
    // `RefreshSkills` hides the parent of the icon, so the icon must remain a direct child of this
    // row.
    return Row(Build(SkillIconLayout).Bind(icon), texts.AlignX(Alignment::Start).Grow()).Gap(12).Size(HalfColumn, 108);
}

Element Sheet(HeroDetails& view) {
    const Element header = Row(LevelMedal(64).Bind(view.LvTxt), Title().NoWrap().Shrink().Grow().Bind(view.HeroName),
                               Element(HealthLabelsLayout(view.Health)));
    const Element stats = Grid(2, StatRow("Health", "最大生命值", view.Hp), StatRow("Shield", "最大护盾值", view.ES),
                               StatRow("Attack", "物理攻击", view.ATK), StatRow("Power", "魔法攻击", view.POW),
                               StatRow("Armour", "护甲", view.ARM), StatRow("Resistance", "抵抗", view.RES));
    const Element cards = Row(Repeat(2, [](int) { return Build(BattleCardIconLayout); })).Gap(20);
    const auto block = [](const char* title, Element content) {
        // Two blocks of 282 take 564 of the sheet's 588, and the spacer between them gets the
        // remaining 24.
        return Column(Section(title), Stack(content).Height(116)).Gap(12).Width(HalfColumn - 8);
    };
    const Element choices = Row(block("HeroCardType", cards.BindAll(view.BTCardIcons)), Spacer(),
                                block("Runes", Build(RuneIconsLayout).Scale(1.1f).Bind(view.RuneIcons)));
    const Element skills =
        Row(SkillEntry(view.ActiveSkillBtn, view.ActiveSkillName, SkillPriceLayout(view.ActiveSkillPrice)),
            SkillEntry(view.PassiveSkillBtn, view.PassiveSkillName, Note("PassiveSkill")));
    return Column(header.Gap(14), stats.Gap(8), choices, Column(Section("Skills"), skills.Gap(8)).Gap(8))
        .AlignX(Alignment::Stretch)
        .AlignY(Alignment::Stretch)
        .Stretch();
}

Element Operation(HeroDetails& view) {
    // Both captions share one button with the price. `RefreshOperation` shows the one for the
    // current mode.
    const Element content =
        Row(Caption("ReviveHero", TextSize::Heading).Bind(view.ReviveTip),
            Caption("ExchangeElem", TextSize::Heading).Bind(view.ExchangeTip), Amount("AbyssCoin", view.Cost));
    return OnBottomRim(ButtonOf(content.Gap(14), Tone::Orange)).Hidden().Bind(view.HeroOpBtn);
}

Node& HeroStoryPopUpLayout(HeroStoryPopUp& view) {
    const Element story = Column(Title().Bind(view.ID), Divider(), Paragraph().FontSize(28).Stretch().Bind(view.Desc));
    const Element page = PaperPanel(story.Gap(16)).Width(760).Padding(48);
    // `Overlay` fills in this pointer, so it may be used only after that call. A click beside the
    // page then closes the story just like the close button.
    Button* background = nullptr;
    const Element popup = Overlay(page.Add(CloseButton().OnClick(view, &HeroStoryPopUp::Close)), background);
    background->Clicked.Add(&view, &HeroStoryPopUp::Close);
    return popup;
}

} // namespace

Node& HealthLabelsLayout(HealthLabels& labels) {
    const auto label = [](std::string_view symbol, const char* key, Color color) {
        // Both labels start hidden at the same place in the stack, until `HealthLabels::Show`
        // picks one.
        return Row(Symbol(symbol, 28).Colored(color), Caption(key, 24).Colored(color)).Gap(6).Hidden();
    };
    return Stack(label("Health", "Healthy", Palette::Good).Bind(labels.Healthy),
                 label("Skull", "Dead", Palette::Bad).Bind(labels.Dead));
}

Node& HeroAnimationFigureLayout(HeroAnimationFigure& view) {
    // The outer box holds the scale and the offset, because `ShowHeroAni` overwrites the position
    // of the inner node for each hero. That position is scaled too: a shift of 10 there moves the
    // figure by 24.
    const Element figure =
        Box(Box().With<SkeletonView>().Bind(view.HeroAniFigure)).Scale(2.4f).At(Anchor::Bottom, {0, 44});
    return Picture("UI/TeamInfo/Stage")
        .Add(Box(Picture().Size(260, 430).At(Anchor::Top, {0, 6}).Bind(view.FlagBg), figure).Fill(4).Clip());
}

Node& HeroDetailsLayout(HeroDetails& view) {
    // The additions follow the row so that the skill panel and the story lie above the hero's
    // data.
    return Panel(Row(Portrait(view), Sheet(view)).Gap(28))
        .Size(1040, 720)
        .Add(Build(HeroDetailSkillViewLayout).Bind(view.SkillInfo),
             Build(HeroStoryPopUpLayout).Bind(view.HeroStoryPopUp), Operation(view));
}

} // namespace Quorin
