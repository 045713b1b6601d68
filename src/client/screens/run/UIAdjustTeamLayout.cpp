/*
 * Builds the node tree of the party selection screen and ties its parts to the view's fields,
 * through which the view changes them later. Three helpers make the faction plate, the hero panel
 * and the kit panel, and the layout function sets them around the party figures. The count, icons
 * and texts here are starting values, as nothing in this code reads the state of a run.
 */
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/PartyFigures.h"
#include "client/widgets/icons/Icons.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

/// The middle of the room between the flags and the kit.
constexpr float StageX = -150;

Element Faction(UIAdjustTeam& view) {
    return Plate(Column(Title().Bind(view.FactionName), Paragraph().Width(860).Centered().Bind(view.FactionEffect)));
}

Element Heroes(UIAdjustTeam& view) {
    // Just the left number is bound: the count of picked heroes changes, while the limit after the
    // slash is the constant HeroNum.
    const Element count = Row(Heading(Literal("0")).Bind(view.SelectedCount),
                              Heading(Literal("/" + std::to_string(PlayerInfo::HeroNum))));
    const Element header = Row(Heading("StartingParty").Colored(Palette::Gold), count, Spacer(), Note("HoldForCodex"));
    // The hero row starts empty, so its fixed height holds the room for the icons.
    return Panel(Column(header.Gap(16).Stretch(), Row().Height(IconSize).Bind(view.HeroContainer)).Gap(8))
        .MinWidth(1040)
        .Padding({36, 24});
}

Element Kit(UIAdjustTeam& view) {
    const auto slot = [](int) { return Build(EquipIconLayout); };
    // Two slots go in the upper row and the rest in the lower, so an EquipSlotNum of 5 would give
    // 2 and 3. It must not be less than 2.
    const Element slots = Column(Row(Repeat(2, slot)), Row(Repeat(PlayerInfo::EquipSlotNum - 2, slot)));
    const Element lock = Disc(72).Add(Symbol("Lock", 44)).PassThrough().Hidden().Bind(view.EquipLock);
    return Panel(Column(Section("HallEquip"), Stack(slots.BindAll(view.EquipIcons).Bind(view.EquipContainer), lock),
                        Section("RunOfficer"), Build(UIAwardCardLayout).Bind(view.UIAwardCard))
                     .Gap(10));
}

} // namespace

Node& UIAdjustTeamLayout(UIAdjustTeam& view) {
    // The value of RavenEye sets the number of flags, so a faction placed after it in the enum
    // gets none until this bound moves.
    constexpr int factions = static_cast<int>(FactionEnum::RavenEye);
    const Element flags = Column(Repeat(factions, [](int) { return Build(FactionFlagLayout); })).Gap(14);
    const Element tip = Caption("ChooseFaction").At(Anchor::TopLeft, {0, 44}).Bind(view.ChooseCampTip);
    const Element party = Party({{-120, 0}, {120, 0}, {-350, -20}, {350, -20}}, 2.1f).Bind(view.Party);
    return Screen(Build(CrossFadeLayout).Bind(view.Background), party.At(Anchor::Center, {StageX, -200}), Motes(),
                  flags.BindAll(view.FactionFlags).Add(tip).At(Anchor::Left, {40, 0}),
                  Faction(view).At(Anchor::Top, {StageX, -GeneralFrame::TopHeight - 8}),
                  Heroes(view).At(Anchor::Bottom, {StageX, 36}), Kit(view).At(Anchor::Right, {-36, 4}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
