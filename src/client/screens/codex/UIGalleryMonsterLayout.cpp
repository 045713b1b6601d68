/*
 * Lays out the monster and boss panes, an icon list beside an information panel, and the small
 * views that UIGalleryMonster.cpp builds while filling them. The layout functions set sizes and
 * starting visibility and bind nodes to the fields of their view, and the methods of that view
 * later fill and switch those nodes. Where an item has a plain and a chosen look, two rows of
 * equal slots lie over each other and one look is hidden per slot. Both panes come from
 * MonsterPane; the boss layout sets IsBoss first.
 */
#include "client/screens/codex/UIGalleryMonster.h"
#include "client/theme/Theme.h"
#include "client/widgets/LoadingSign.h"
#include "client/widgets/heroes/Skills.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "client/widgets/text/RichText.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float IconWidth = 156, IconHeight = 236;
constexpr float InfoWidth = 900;
// Width and height of one skill's place. The pager shows four at a time, 4 * 132 = 528 wide, so an
// icon of another size would no longer line up with the pages.
constexpr float SkillSlot = 132;
/// The size of a figure in its icon, unless the gallery's model table gives another.
constexpr float FigureScale = 0.9f;

// The name takes the spare width and shrinks when it is too long, which keeps the value whole at
// the right edge.
Element Fact(std::string_view symbol, const char* name, Text*& value, float width) {
    return Well(Row(Symbol(symbol, 30), Note(name).NoWrap().Shrink().Grow(),
                    Paragraph().FontSize(28).Bold().NoWrap().Bind(value))
                    .Gap(8))
        .Padding({12, 0})
        .Size(width, 56);
}

Node& UIGallyMonsterSKillDetailLayout(UIGallyMonsterSKillDetail& view) {
    // The panel is 900 - 40 = 860 wide. Less its padding of 2 * 16, the gap of 16 and these 680,
    // it leaves 132 for the skill icon, the size of a SkillSlot.
    const Element texts = Column(Heading().FontSize(30).NoWrap().Shrink().MaxWidth(680).Bind(view.NameTxt),
                                 RichText().Width(680).Bind(view.DescTxt))
                              .AlignX(Alignment::Start)
                              .Gap(6);
    return Well(Row(Build(SkillIconLayout).Bind(view.SkillIcon), texts).Gap(16).AlignY(Alignment::Start))
        .Padding(16)
        .Width(InfoWidth - 40);
}

Node& UIGallyMosterSkillsLayout(UIGallyMosterSkills& view) {
    // No width is set, because the number of skills varies. SetWarrior also changes the alignment
    // of this same node.
    const Element row = Row().Height(SkillSlot).Bind(view.SkillIconContainer);
    // Lies over the pager's corner, so it lets presses through to the skills beneath.
    const Element more = Row(Note("GalleryMoreSkills").NoWrap(), Symbol("Right", 28))
                             .Gap(6)
                             .Dock(Anchor::BottomRight)
                             .PassThrough()
                             .Hidden()
                             .Bind(view.SliderMoreObj);
    const Element pager = SwipePager(row, SkillSlot * UIGallyMosterSkills::IconsOnPage, SkillSlot);
    return Column(Stack(pager.Bind(view.SliderPageUpAndDown)).Width(InfoWidth - 40).Add(more),
                  Build(UIGallyMonsterSKillDetailLayout).Hidden().Bind(view.UIGallyMonsterSKillDetail))
        .Gap(8);
}

Node& GalleryMonsterInfoLayout(GalleryMonsterInfo& view) {
    // (900 - 40 - 20) / 3 = 280. Three such columns and two gaps of 10 fill the 860 left inside
    // the panel's padding of 20 on both sides.
    constexpr float third = (InfoWidth - 40 - 2 * 10) / 3;
    const Element header = Row(Title().NoWrap().Shrink().Grow().Bind(view.Name), Symbol("Battle", 30),
                               Paragraph().FontSize(28).Bold().NoWrap().Bind(view.AttackType), Space(12),
                               Symbol("Range", 30), Paragraph().FontSize(28).Bold().NoWrap().Bind(view.AttackRange))
                               .Gap(8);
    // Both rows must keep the same gap and icon size, or the chosen look would not cover the icon
    // it belongs to.
    const Element parts = Stack(Row().Gap(12).Bind(view.BossPartsUnsel), Row().Gap(12).Bind(view.BossPartsSel));
    const Element stats =
        Grid(3, Fact("Health", "最大生命值", view.Hp, third), Fact("Attack", "物理攻击", view.ATK, third),
             Fact("Armour", "护甲", view.ARM, third), Fact("Shield", "最大护盾值", view.ES, third),
             Fact("Power", "魔法攻击", view.POW, third), Fact("Resistance", "抵抗", view.RES, third))
            .Gap(10);
    const Element skills = Column(Section("Skills"), Build(UIGallyMosterSkillsLayout).Bind(view.UIGallyMosterSkills))
                               .Gap(10)
                               .AlignX(Alignment::Stretch);
    return Column(header, parts, stats, skills)
        .Gap(18)
        .AlignX(Alignment::Stretch)
        .AlignY(Alignment::Start)
        .Padding(20)
        .Size(InfoWidth, UIGalleryContent::PaneHeight);
}

Element MonsterPane(UIGalleryMonster& view) {
    const Element icons = Grid(5).Gap(12).Padding(8).Bind(view.IconList);
    // Five icons of 156 and four gaps of 12 make 828, and the extra 40 leaves room for the grid's
    // padding of 8 on both sides and 24 more. A change in the number of columns must change both
    // the 5 and the 4.
    return Row(Well(ScrollList(icons).Size(5 * IconWidth + 4 * 12 + 40, UIGalleryContent::PaneHeight - 24)),
               Build(GalleryMonsterInfoLayout).Bind(view.GalleryMonsterInfo))
        .Gap(24)
        .AlignY(Alignment::Start)
        .Size(UIGalleryContent::PaneWidth, UIGalleryContent::PaneHeight);
}

} // namespace

Node& MonsterOrBossIconLayout(MonsterOrBossIcon& view) {
    // The inner box is the one SetAni moves and scales, so a position from the gallery's model
    // table counts from the outer box, anchored at the bottom. A scale from that table replaces
    // FigureScale and is not multiplied by it.
    const Element figure =
        Box(Box().With<SkeletonView>().Scale(FigureScale).Hidden().Bind(view.SkAni)).At(Anchor::Bottom, {0, 12});
    const Element name = Paragraph()
                             .FontSize(TextSize::Small)
                             .Bold()
                             .Centered()
                             .Width(IconWidth - 20)
                             .MaxHeight(84)
                             .Shrink()
                             .Bind(view.NameText);
    // The niche is 156 - 12 = 144 wide and as high, and a figure that reaches beyond it is cut
    // off.
    const Element niche = Box(figure, Loading().At(Anchor::Center).Bind(view.Loading))
                              .Size(IconWidth - 12, 144)
                              .At(Anchor::Top, {0, -6})
                              .Clip();
    return Pressable(Picture("UI/Gallery/Alcove")
                         .Size(IconWidth, IconHeight)
                         .Add(niche, Stack(name).Size(IconWidth - 12, 84).At(Anchor::Bottom, {0, 4}),
                              Selection().Bind(view.SelectedImg)))
        .OnClick(view, &MonsterOrBossIcon::Select);
}

Node& BossPartIconLayout(BossPartIcon& view) {
    const auto look = [](std::string_view ground, Image*& picture) {
        // The picture lets presses through, so that they reach the Pressable around the whole
        // icon.
        return Picture(ground).Size(104).Add(Picture().Size(84).At(Anchor::Center).PassThrough().Bind(picture));
    };
    // Only what is shown takes the click, so that the chosen look, which lies over the row to click, lets it through.
    const Element content = Stack(look("UI/Gallery/PartOn", view.Icon).Hidden().Bind(view.DefaultTrue),
                                  look("UI/Gallery/PartOff", view.UnselectedImg).Bind(view.DefaultFalse));
    // Content is the inner, pressable node. Hiding it leaves the outer stack of 104 in the row, so
    // the other icons don't move up.
    return Stack(Pressable(content).OnClick(view, &BossPartIcon::Click).Bind(view.Content)).Size(104);
}

Node& UIGallyMosterSKillIconLayout(UIGallyMosterSKillIcon& view) {
    return Stack(Build(SkillIconLayout).Bind(view.SkillIcon),
                 Badge("PassiveSkill").At(Anchor::Bottom, {0, -6}).Hidden().Bind(view.PassiveTxt))
        .Size(SkillSlot);
}

namespace {

Element MonsterSkillLabelLayout(MonsterSkillLabel& view, std::string_view ground) {
    const Element number = Paragraph().FontSize(28).Bold().Centered().NoWrap().PassThrough().Bind(view.IndexText);
    // Content is the picture, inside a stack of the same 88, so a hidden label still holds its
    // place in the row.
    return Stack(Picture(ground).Size(88).Add(number.At(Anchor::Center)).Bind(view.Content)).Size(88);
}

} // namespace

Node& MonsterSkillLabelUnselLayout(MonsterSkillLabel& view) {
    return Pressable(MonsterSkillLabelLayout(view, "UI/Gallery/PartOff")).OnClick(view, &MonsterSkillLabel::ClickLabel);
}

// Not pressable, unlike its twin: SetMonster gives these labels no click handler.
Node& MonsterSkillLabelSelLayout(MonsterSkillLabel& view) {
    return MonsterSkillLabelLayout(view, "UI/Gallery/PartOn");
}

Node& MonsterSkillInfoLayout(MonsterSkillInfo& view) {
    // The chosen row lies over the row to click; only a shown label takes the click.
    const Element labels =
        Stack(Row().Gap(8).Bind(view.SkillLabelUnselList), Row().Gap(8).PassThrough().Bind(view.SkillLabelSelList));
    const Element texts = Column(Heading().FontSize(30).NoWrap().Shrink().MaxWidth(680).Bind(view.SkillName),
                                 RichText().Width(680).Bind(view.SkillDesc))
                              .AlignX(Alignment::Start)
                              .Gap(6);
    return Column(labels, Well(Row(Build(SkillIconLayout).Bind(view.SkillIcon), texts).Gap(16).AlignY(Alignment::Start))
                              .Padding(16)
                              .Width(InfoWidth - 40))
        .Gap(10)
        .AlignX(Alignment::Start);
}

Node& UIGalleryMonsterLayout(UIGalleryMonster& view) {
    return MonsterPane(view);
}

Node& UIGalleryBossLayout(UIGalleryBoss& view) {
    // BuildList reads this flag when the pane is created, and without it the boss pane would list
    // the monsters.
    view.IsBoss = true;
    return MonsterPane(view);
}

// The layout chosen also settles the type of the view, UIGalleryBoss or UIGalleryMonster.
Ui::Element GalleryPanes::Monster(bool isBoss) {
    return isBoss ? Build(UIGalleryBossLayout) : Build(UIGalleryMonsterLayout);
}

} // namespace Quorin
