/*
 * Builds the node trees of several small HUD views and binds their parts to fields of the view
 * passed in, through which the view's code reaches them. That code also relies on how the parts
 * are nested and anchored: BossBloodBar::SetBar, for one, moves the stud from the bar's left end
 * and hides the parent of the number. Parts marked hidden wait for the view to show them.
 */
#include "client/battle/hud/BattleRewardIcon.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/BossBloodBar.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/EquipsInBattle.h"
#include "client/battle/hud/HudParts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/widgets/equipment/EquipInfo.h"

namespace Quorin {

using namespace Ui;

Node& ConfirmAndCancelLayout(ConfirmAndCancel& view) {
    // The text takes all the width that the buttons leave, which keeps them at the right end
    // however short the prompt is.
    const Element row =
        Row(Paragraph().FontSize(28).Grow().Bind(view.TipInfo), SmallButton("Cancel").Bind(view.BtnCancel),
            SmallButton("Confirm", Tone::Green).Bind(view.BtnConfirm));
    return PopIn(Panel(row.Gap(20)).Size(1100, 128).Padding({40, 16}));
}

Node& MapItemOpLayout(MapItemOp& view) {
    const Element gauge = Picture("Hud/Gauge/Ring").Size(148);
    // The fill starts empty. The two round buttons have the same size and the same place in the
    // ring, so one of them starts hidden.
    gauge.Add(Picture("Hud/Gauge/Fill").Fill().Filled(FillMethod::Clockwise, 0).Bind(view.PointsValue),
              Picture("Hud/Gauge/Tail").Fill().Bind(view.Tail), RoundButton("Item", Tone::Teal, 98).Bind(view.DoBtn),
              RoundButton("Close", Tone::Red, 98).Hidden().Bind(view.UndoBtn));
    const Element words =
        Column(Caption().Colored(Color::Hex(0x7df0e4)).Bind(view.PointsText), Caption("CardUsage", TextSize::Small));
    return Row(words.AlignX(Alignment::End).Offset({0, -10}), gauge).Gap(10);
}

namespace {

/// The boss bar, its skull that stands out of its left end and below it, and the stud that marks its fill and stands
/// out of its right end when it is full.
constexpr Vector2 BossBarSize{190, 34};
constexpr float SkullSize = 56, SkullOut = 6, StudSize = 22;

} // namespace

/// The bar is placed at the middle of the boss's lower edge. Its pivot keeps it and the skull above that line and
/// centred on it, inside the two columns of the narrowest boss, so that it covers none of the units around.
Node& BossBloodBarLayout(BossBloodBar& view) {
    // The number and its percent sign share a row of their own, because SetBar hides the number's
    // parent at 0; placed straight in the bar, the number would take the whole bar with it.
    const Element percent = Row(Caption().Bind(view.value), Caption(Literal("%"))).At(Anchor::Center);
    // The stud is anchored at the left and pivoted at its centre, so that SetBar can place it at
    // width times fill: at 50 percent its centre lies at 95 of 190, right on the end of the fill.
    const Element bar =
        Box(Picture(ToneSprite("Bar", Tone::Red)).Fill().Filled(FillMethod::FromLeft).Bind(view.bar3),
            Picture("Theme/Stud").Size(StudSize).At(Anchor::Left).Pivot(Anchor::Center).Bind(view.Sign), percent,
            Disc(SkullSize, Tone::Red).Add(Symbol("Skull", 34)).At(Anchor::Left, {-SkullOut, 0}));
    const float left = SkullSize / 2 + SkullOut, right = StudSize / 2;
    // Upwards, the skull is 56 tall against the bar's 34 and so reaches 11 below it. The pivot
    // therefore lies 11 / 34 of the bar's height beneath the bar, level with the skull's lower
    // edge.
    const Vector2 pivot{(BossBarSize.x + right - left) / 2 / BossBarSize.x,
                        -(SkullSize - BossBarSize.y) / 2 / BossBarSize.y};
    return bar.Background("Theme/Track")
        .Size(BossBarSize.x, BossBarSize.y)
        .Pivot(pivot)
        .PassThrough()
        .Bind(view.BarRect);
}

Node& BattleStageSettingGroupLayout(BattleStageSettingGroup& view) {
    // The field is taken by reference to the pointer, so that Bind fills in the view's own member
    // and not a copy.
    const auto entry = [](std::string_view symbol, const char* key, Button*& field) {
        const Element row = Row(Symbol(symbol, 44), Paragraph(key).Bold().NoWrap().Shrink().Grow()).Gap(14);
        return Pressable(Tile(row)).Height(TouchSize).Stretch().Bind(field);
    };
    const Element entries = Column(
        entry("Bag", "BattleMenuEquipment", view.EquipBtn), entry("Manual", "BattleMenuManual", view.InstructionBtn),
        entry("Codex", "BattleMenuCodex", view.GalleryBtn), entry("Settings", "BattleMenuSettings", view.SettingBtn),
        entry("Refresh", "BattleMenuRestart", view.RestartBattleBtn));
    // The layer that catches presses is bound together with the panel as ChildBtns, so showing or
    // hiding that one node switches both.
    const Element menu = Screen(Box().Fill().Blocking().Clickable().Bind(view.BgBtn),
                                PopIn(SidePanel(entries.Gap(8))).At(Anchor::TopRight, {-ScreenMargin, -160}));
    // Stays outside ChildBtns, so these two buttons remain while the menu is hidden; the panel
    // starts 160 down to leave them room.
    const Element corner = Row(CaptionedButton("Undo", "BattleUndo").Bind(view.TimeBackBtn),
                               CaptionedButton("Settings", "BattleMenu").Bind(view.SwichBtn));
    return Screen(menu.Hidden().Bind(view.ChildBtns),
                  corner.Gap(20).At(Anchor::TopRight, {-ScreenMargin, -ScreenMargin}));
}

Node& EquipsInBattleLayout(EquipsInBattle& view) {
    // Starts without icons; ShowEquipsInBattle destroys and refills the children of this column.
    const Element list = Panel(Column().Gap(12).AlignY(Alignment::Start).Bind(view.EquipList)).Stretch();
    const Element details = Stack(Build(EquipInfoLayout).Bind(view.EquipInfo), CloseButton().Bind(view.CloseBtn));
    return Modal(Row(list, details).Gap(24));
}

Node& BattleRewardIconLayout(BattleRewardIcon& view) {
    return Slot(128, 128).Add(Picture().Size(88).Contain().Offset({0, 8}).Bind(view.IconImg),
                              Caption({}, 30).At(Anchor::BottomRight, {-12, 4}).Bind(view.NumText));
}

} // namespace Quorin
