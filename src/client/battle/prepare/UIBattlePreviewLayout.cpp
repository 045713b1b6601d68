/*
 * Lays out the deployment screen over the stage and binds its two buttons, the battle's terms and
 * the info panels to the members of the view.
 */
#include "client/battle/hud/HudParts.h"
#include "client/battle/prepare/UIBattlePreview.h"

namespace Quorin {

using namespace Ui;

Node& UIBattlePreviewLayout(UIBattlePreview& view) {
    const Element heading = Row(Symbol("Battle", 38).Colored(Palette::Gold), Heading("Deployment")).Gap(10);
    const Element hint = Plate(Paragraph("DeploymentHint").Centered()).MaxWidth(1160).Padding({36, 18});
    // The hint lets pointer input through, since it lies over the map on which the heroes are
    // deployed.
    return Screen(hint.At(Anchor::Bottom, {0, ScreenMargin + 14}).PassThrough(),
                  MainAction("StartBattle").Bind(view.EnterBattleBtn),
                  CaptionedButton("Back", "Back")
                      .At(Anchor::TopRight, {-ScreenMargin, -ScreenMargin})
                      .Bind(view.ReturnPrepareBtn),
                  BattleTerms(heading, view.WinLoseCondition, view.PassiveContainer), InfoPanelsLayout(view));
}

} // namespace Quorin
