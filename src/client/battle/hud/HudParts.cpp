/*
 * Puts together the layout pieces that several screens share, and hands the views it builds back
 * through references to the caller's pointers.
 */
#include "client/battle/hud/HudParts.h"

#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/TrialEffectRow.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/widgets/controls/Attachments.h"

namespace Quorin::Ui {

Element SidePanel(Element content) {
    return Panel(content).Width(SideWidth).Padding(SidePadding);
}

Element MainAction(const Wording& wording) {
    return PrimaryButton(wording).Width(300).At(Anchor::BottomRight, {-ScreenMargin, ScreenMargin});
}

Element BattleTerms(Element heading, WinLoseCondition*& condition, TrialEffectRow*& effects) {
    const Element panel = SidePanel(Column(heading, Build(WinLoseConditionLayout).Stretch().Bind(condition)));
    const Element corner = Column(panel.Padding({SidePadding, 16}), Build(TrialEffectRowLayout).Bind(effects)).Gap(14);
    // Both views must be bound by now, since their fields are reached through the pointers that
    // Bind has just set. Either description opens at the same place, 336 from the corner's left
    // edge and so 20 clear of the panel, which is 316 wide.
    for (AvatarSkillDesc** field : {&condition->AvatarSkillDesc, &effects->Desc})
        corner.Add(Descriptions(*field).At(Anchor::TopLeft, {SideWidth + 20, 0}));
    return corner.AlignX(Alignment::Start).At(Anchor::TopLeft, {ScreenMargin, -ScreenMargin});
}

Element Descriptions(AvatarSkillDesc*& field) {
    return Build(AvatarSkillDescLayout).With<ClickClose>().Hidden().Bind(field);
}

} // namespace Quorin::Ui
