/*
 * Builds the preparation screen: a row of hero cards, the hint about reserve heroes, and a row
 * with rune points and equipment, over a dimmed backdrop and inside the general frame. Building it
 * fills the pointers and lists of the view, so it has to run before the view's own code uses them.
 */
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/theme/Theme.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/icons/Icons.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

Element RunePoints(UIPrepareForBattle& view) {
    const Element points = Row(Symbol("Rune", 56), Space(12), Title().FontSize(54).Bind(view.CurRunePoints),
                               Heading().Colored(Palette::Muted).Bind(view.RunePointsLimit));
    const Element warning = Note("RunePointOverflow").Colored(Palette::Bad).Centered().Bind(view.RunePointsWarning);
    return Panel(Column(Section("PartyRunePoints"), Column(points, warning).Grow())).Width(440).Padding({28, 20});
}

Element Equipment(UIPrepareForBattle& view) {
    // The types stand in slot order. The list must not be longer than PlayerInfo::EquipSlotNum,
    // since the loop below uses its indices on EquipIcons.
    constexpr std::array slots{EquipType::Weapon, EquipType::Armor, EquipType::Trinket, EquipType::Trinket,
                               EquipType::Potion};
    const Element icons = Row(Repeat(PlayerInfo::EquipSlotNum, [](int) { return Build(EquipIconLayout); }));
    icons.Gap(20).BindAll(view.EquipIcons).Bind(view.EquipIconTrans);
    // This has to follow BindAll, which fills EquipIcons.
    for (std::size_t i = 0; i < slots.size(); ++i) view.EquipIcons[i]->EquipType = slots[i];

    const Element lock =
        Plate(Row(Symbol("Lock"), Paragraph("NeedCompleteTaskUnlock")).Gap(12)).At(Anchor::Center, {0, -24});
    // The lock lets clicks through to the icons beneath it, so a click on locked equipment still
    // reaches ShowEquipDtails, which tells the player what is needed.
    return Panel(Column(Section("BattleMenuEquipment").Bind(view.EquipListBg), icons).Gap(10))
        .Width(760)
        .Padding({28, 20})
        .Add(lock.PassThrough().Bind(view.EquipsLockObj));
}

} // namespace

Node& UIPrepareForBattleLayout(UIPrepareForBattle& view) {
    // The order of this row becomes the order of HeroCards, and so that of the party's slots.
    const Element party = Row(Repeat(PlayerInfo::HeroNum, [](int) { return Build(HeroCard4PreparingBattleLayout); }));
    const Element kit = Row(RunePoints(view), Equipment(view)).Gap(28).AlignY(Alignment::Stretch);
    const Element reserve = Plate(Paragraph().Centered().Bind(view.ReserveHint)).PassThrough().Bind(view.ReserveObj);
    return Screen(Backdrop("UI/Hall/Campsite"), Solid(Palette::Dim.WithAlpha(0.45f)).Fill(),
                  Column(party.Gap(36).BindAll(view.HeroCards), reserve, kit).Gap(40).At(Anchor::Center, {0, -44}),
                  Build(GeneralFrameLayout).Bind(view.GeneralFrame));
}

} // namespace Quorin
