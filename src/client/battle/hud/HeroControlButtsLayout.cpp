/*
 * Builds the dial closed and see-through, with the arc and the buttons in separate parts so that
 * Ani can turn one after the other. The description and the background stand outside the dial, so
 * they neither turn nor fade with it.
 */
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& HeroControlButtsLayout(HeroControlButts& view) {
    const auto tag = [](Element row) {
        return row.Background("Theme/Badge").Height(38).Padding({10, 0}).PassThrough();
    };
    const Element energy = Row(Picture("UI/CardType/ENIcon").Size(26), Caption({}, 24).Bind(view.EnCost)).Gap(2);
    // Binds ActiveSkillImg, which has to happen before the button takes it as its Img below.
    const Element skill = Box(Picture().Fill().Bind(view.ActiveSkillImg), tag(energy).Bind(view.EnergyObj),
                              tag(CardPatternRow(view.BattleCards, 26)).Bind(view.PatternObj));
    view.SkillButt = &skill.Size(TouchSize).Blocking()->Add<LongClickBtn>();
    view.SkillButt->Img = view.ActiveSkillImg;

    const Element background = Box(Picture("Hud/DialArc").Bind(view.Arc)).PassThrough().Bind(view.RotateBg);
    const Element parts = Box(Picture().Size(52).PassThrough().Bind(view.PaskillImg),
                              RoundButton("Check", Tone::Green).Bind(view.CompleteMoveButt), skill);
    // The pose in which Ani(false) leaves both parts, so the first opening turns and fades in like
    // every later one.
    for (const Element& turning : {background, parts.Bind(view.RotatePart)})
        turning.Rotate(HeroControlButts::ClosedAngle).Alpha(0).PassThrough();
    return Screen(Box().Fill().Blocking().Clickable().Hidden().Bind(view.BgBtn), Box(background, parts).Bind(view.Dial),
                  Build(AvatarSkillDescLayout).At(Anchor::Center).Hidden().Bind(view.SkillDesc));
}

} // namespace Quorin
