/*
 * Builds the element trees for the battle HUD's unit and item panels, skill descriptions, small
 * icons and win/lose text. Each layout function receives a view and binds the parts it builds to
 * that view's pointer fields, through which the view later sets text, images and visibility. Bind
 * fills the pointer at once, and some layouts rely on this by using a field a line or two after
 * binding it. Parts that apply only in some cases start Hidden and wait for the view to show them.
 */
#include "battle/pve/BattlePVE.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/HudParts.h"
#include "client/battle/hud/MapPropInfo.h"
#include "client/battle/hud/TrialEffectRow.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/widgets/controls/Attachments.h"
#include "client/widgets/heroes/Skills.h"
#include "client/widgets/text/RichText.h"
#include "engine/ui/ScrollView.h"

namespace Quorin {

using namespace Ui;

namespace {

// The header, gauges, stat cells and icon rows all take their widths from this one, so a change
// here keeps them in line with each other.
constexpr float InnerWidth = SideWidth - 44;

// A long name shrinks to stay within the height of 72.
Element NameOf(Text*& field) {
    return Paragraph().FontSize(28).Bold().Colored(Palette::Sun).MaxHeight(72).Shrink().Bind(field);
}

// The portrait takes 100 and the gap 10, which together make the 110 taken off the width of the
// words.
Element Header(Element picture, Tone tone, Element words) {
    const Element portrait = Frame(100, tone).Add(Box(picture).Fill(6).Clip(), Rim());
    return Row(portrait, words.Width(InnerWidth - 110).AlignX(Alignment::Stretch)).Gap(10);
}

// The white cap is not part of the fill. It follows `end`, an empty box anchored to the fill's
// right side, 9 units in from the edge. The change bar has the same sprite and size as the fill,
// but is translucent and starts hidden.
Element Gauge(Tone tone, Image*& fill, Image*& change, Text*& label, UIFollower*& marker) {
    const Element end = Box().At(Anchor::Right, {-9, 0});
    const Element cap = Solid(Palette::White.WithAlpha(0.9f)).Size(3, 22).With<UIFollower>().Bind(marker);
    // This needs the Bind above to have run already, as that is what makes `marker` point to the
    // follower.
    marker->FollowWith = &end.GetNode();
    return Box(Picture(ToneSprite("Bar", tone)).Fill().Bind(fill).Add(end),
               Picture(ToneSprite("Bar", tone)).Alpha(ChangeAlpha).Fill().Hidden().Bind(change), cap,
               BarLabel().At(Anchor::Center).Bind(label))
        .Background("Theme/Track")
        .Size(InnerWidth, 32);
}

// Two cells of InnerWidth / 2 - 3 leave 6 units of the row free, which is the first value of the
// gap that UnitInfoLayout gives its grid of stats.
Element Stat(std::string_view symbol, const char* key, Text*& value) {
    return Row(Symbol(symbol, 24).Colored(Palette::Sun), Note(key).NoWrap().Shrink().Grow(),
               Paragraph().FontSize(24).Bold().Bind(value))
        .Gap(3)
        .Background("Theme/Well")
        .Padding({6, 0})
        .Size(InnerWidth / 2 - 3, 38);
}

// Both pointers are bound on what Pressable returns, so the container that receives the icons and
// the area that handles the pointer belong to one element.
Element IconRow(int columns, Node*& container, SkillIconArea*& area) {
    const Element row = Grid(columns).Gap(4).Background("Theme/Well").Padding(7).Width(InnerWidth);
    return Pressable(row).With<SkillIconArea>().Bind(area).Bind(container);
}

// `Side` colours the first gauge directly, but the portrait frame knows just two tones. The hero
// panel, built with Green, has a green health gauge and a blue frame, while the enemy panel is red
// in both. The second gauge is blue on either side.
template <Tone Side>
Node& UnitInfoLayout(WarriorAvatarInfoInBattle& view) {
    // The attack type picture is bound twice, once as the image to set and once as the
    // ShowAttackTypeDesc component that With puts on it.
    const Element type =
        Row(Picture().Size(28, 37).Bind(view.CardType),
            Picture().Size(36).With<ShowAttackTypeDesc>().Bind(view.AttackType).Bind(view.ShowAttackTypeDesc),
            Note().NoWrap().Shrink().Grow().Bind(view.TypeName), Symbol("Range", 28).With<RangeInfo>());
    const Element header = Header(Box(Picture().Bind(view.Avatar)).Scale(0.46f),
                                  Side == Tone::Red ? Tone::Red : Tone::Blue, Column(NameOf(view.Name), type.Gap(6)));
    const Element stats = Grid(2, Stat("Attack", "StatATK", view.ATK), Stat("Power", "StatPOW", view.POW),
                               Stat("Armour", "StatARM", view.ARM), Stat("Resistance", "StatRES", view.RES));
    return SidePanel(Column(header, Gauge(Side, view.HpBar, view.HpChange, view.HpText, view.HpFollower),
                            Gauge(Tone::Blue, view.ESBar, view.ESChange, view.ESText, view.EsFollower),
                            stats.Gap(6, 4).With<DamageTypeInfo>(),
                            IconRow(4, view.SkillIconsContainer, view.SkillIconArea),
                            IconRow(5, view.BuffIconContainer, view.BuffIconArea))
                         .Gap(6));
}

// UIBattleStage::OnCreate reaches the skill icons through the Info bound here, so the panel has to
// be built before that runs.
Element WithDescriptions(Element panel, WarriorAvatarInBattle& view) {
    // It opens above the cards.
    return Stack(panel.Bind(view.Info), Descriptions(view.SkillDesc).At(Anchor::BottomLeft, {SideWidth + 20, 190}));
}

Element Count(Text*& field) {
    return Caption({}, 24).At(Anchor::BottomRight, {3, -7}).Bind(field);
}

} // namespace

Node& HeroPanelLayout(WarriorAvatarInBattle& view) {
    return WithDescriptions(Build(UnitInfoLayout<Tone::Green>), view);
}

Node& EnemyPanelLayout(WarriorAvatarInBattle& view) {
    return WithDescriptions(Build(UnitInfoLayout<Tone::Red>), view);
}

Node& BuffIconLayout(BuffIcon& view) {
    return Picture().Size(48).Contain().Bind(view.Icon).Add(Count(view.Num));
}

Node& TinySkillIconLayout(TinySkillIconInBattle& view) {
    const Element mark = Picture("Theme/Stud").Size(20).At(Anchor::TopLeft, {-4, 4}).Bind(view.CardImgsContainer);
    return Picture().Size(61).Contain().Bind(view.SkillIcon).Add(mark, Count(view.RelativeBuffLayers));
}

// Makes PlayerMaxCardNum pictures up front and hands them all to `images`, so a pattern of up to
// that many cards needs no new nodes.
Element CardPatternRow(std::vector<Image*>& images, float size) {
    return Row(Repeat(BattlePVE::PlayerMaxCardNum, [size](int) { return Picture().Size(size); })).BindAll(images);
}

Node& MapPropInfoLayout(MapPropInfo& view) {
    // Both marks are built for each trait, and MapPropInfo::SetInfo then turns on one and turns
    // off the other.
    const auto trait = [](const char* key, Node*& yes, Node*& no) {
        return Row(Note(key).Grow(), Symbol("Check", 30).Colored(Palette::Good).Bind(yes),
                   Symbol("Close", 30).Colored(Palette::Bad).Bind(no))
            .Stretch();
    };
    const Element picture = Picture().Size(56).Contain();
    const Element gift = Well(Row(picture, Paragraph().Grow().Bind(view.BuffName)).Gap(10)).Padding(8);
    // The component goes on the whole well rather than on the picture, so the tip belongs to the
    // row with the name too. Icon is a field of that component, which is why the picture can be
    // bound only after Add.
    view.BuffIcon = &gift->Add<BuffTypeIcon>();
    picture.Bind(view.BuffIcon->Icon);
    return SidePanel(
        Column(Header(Picture().Fill().Contain().Bind(view.PropImg), Tone::Teal, Column(NameOf(view.Name))),
               trait("ItemBlocks", view.ObstacleYes, view.ObstacleNo),
               trait("ItemLasts", view.RepeatableYes, view.RepeatableNo), gift.Stretch())
            .Gap(8));
}

Node& AvatarSkillDescItemLayout(AvatarSkillDescItem& view) {
    // The two icons share one slot of the row, with the buff icon hidden at first.
    const Element icons = Stack(Picture().Size(76).Contain().Bind(view.SkillIconImg),
                                Picture().Size(60).Contain().Hidden().Bind(view.BuffIconImg));
    const Element energy = Row(Picture("UI/CardType/ENIcon").Size(30), Paragraph().Bold().Bind(view.EnergyCost));
    // The energy, the card pattern and the two notes all start hidden. The name takes the width
    // they leave and shrinks if it is too long for it.
    const Element heading =
        Row(Heading().FontSize(30).NoWrap().Shrink().Grow().Bind(view.Name), energy.Hidden().Bind(view.EnergyObj),
            CardPatternRow(view.CardIcons, 34).Hidden().Bind(view.CardIconContainer),
            Note("ActiveSkill").Hidden().Bind(view.ActiveArea), Note("PassiveSkill").Hidden().Bind(view.PassiveArea));
    const Element words =
        Column(heading.Gap(12), PaperRichText().FontSize(24).Bind(view.Desc)).AlignX(Alignment::Stretch);
    // 76 for the icons, 16 for the gap and 560 for the words add up to 652, the minimum width of
    // the list in AvatarSkillDescLayout. Change them together.
    return OnPaper(Row(icons.Width(76), words.Width(560)).Gap(16).AlignY(Alignment::Start));
}

// The list grows with its items up to MaxListHeight and scrolls beyond that.
Node& AvatarSkillDescLayout(AvatarSkillDesc& view) {
    const Element list = ScrollList(Column().Gap(20).MinWidth(652).Bind(view.ItemContainer));
    return PaperPanel(list.MaxHeight(AvatarSkillDesc::MaxListHeight).Bind(view.MaskRect)).Padding({28, 26, 16, 26});
}

Node& ChannelingInfoLayout(ChannelingInfo& view) {
    const Element rounds = Row(Symbol("Time", 26).Bind(view.RoundIcon), Caption({}, 24).Bind(view.RoundNum));
    // The row is also bound as a whole, to BreakInfo, so its icon and text can be switched on and
    // off together.
    const Element breaks =
        Row(Symbol("Battle", 24).Bind(view.BreakIcon), Caption({}, TextSize::Small).Bind(view.BreakText));
    return Row(Build(SkillIconLayout).Size(64).Bind(view.SkillIcon),
               Column(rounds, breaks.Bind(view.BreakInfo)).AlignX(Alignment::Start))
        .Gap(4);
}

// The condition lines and the channelling icons are separate blocks. The ConditionInfo component
// covers just the words, and the two-column grid below them stays hidden until the view shows it.
Node& WinLoseConditionLayout(WinLoseCondition& view) {
    const auto line = [](Text*& field) { return Paragraph().FontSize(24).Centered().Bind(field); };
    const Element words =
        Column(Divider(), line(view.WinCondition), line(view.WinCondition2)).Gap(4).Padding({0, 4, 0, 0});
    return Column(words.Stretch().Blocking().With<ConditionInfo>().Bind(view.Words),
                  Grid(2).Gap(6).Padding({0, 8, 0, 0}).Hidden().Bind(view.ChannelingArea));
}

// Nothing to bind: the grid starts empty, and TrialEffectRow::Show puts the icons straight into
// its node.
Node& TrialEffectRowLayout(TrialEffectRow&) {
    return Grid(4).Gap(8);
}

} // namespace Quorin
