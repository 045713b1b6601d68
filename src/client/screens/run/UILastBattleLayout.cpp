/*
 * Builds the node tree of the last battle screen and binds the parts that UILastBattle fills
 * later: the story and the effects stand one above the other on the left, the skill descriptions
 * beside them, and the frame is built last.
 */
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/HudParts.h"
#include "client/screens/run/UILastBattle.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

Node& UILastBattleLayout(UILastBattle& view) {
    // The background carries KeptName because it shares its container with the effect icons, and
    // that name marks a child that stays when they are replaced.
    const Element icons = Row(Picture("Theme/Slot").Fill(-10).Alpha(0.7f).Named(UILastBattle::KeptName))
                              .Gap(12)
                              .MinHeight(88)
                              .Bind(view.EffectContainer);
    const Element effects =
        Panel(Column(Section("LastBattleEffects"), icons, Note("LastBattleEffectsHint")).Gap(12)).Bind(view.EffectArea);
    const Element story =
        Dialog(Ribbon("LastBattleRibbon"), Paragraph().FontSize(30).Width(660).Bind(view.Desc)).MinWidth(760);
    return Screen(Backdrop("UI/LastBattle/Bg"), Motes(Color::Hex(0xffb070)),
                  Column(story, effects).Gap(24).AlignX(Alignment::Start).At(Anchor::Left, {48, 40}),
                  Descriptions(view.SkillDesc).At(Anchor::Left, {860, 40}), Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
