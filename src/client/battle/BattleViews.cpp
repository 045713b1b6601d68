/*
 * Pairs the name of each battle view with the function that builds its layout. The functions are
 * handed over, not called, so no view is built here.
 */
#include "client/Views.h"
#include "client/battle/hud/BattleRewardIcon.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/ForbidMapOp.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "client/battle/prepare/UIPrepareForBattle.h"

namespace Quorin {

void RegisterBattleViews(ViewTemplates& views) {
    views.Add(UIViewName::UIPrepareForBattle, UIPrepareForBattleLayout);
    views.Add(UIViewName::UIBattlePreview, UIBattlePreviewLayout);
    views.Add(UIViewName::UIBattleStage, UIBattleStageLayout);
    views.Add(UIViewName::ForbidMapOp, ForbidMapOpLayout);
    views.Add(UIViewName::BattleRewardIcon, BattleRewardIconLayout);
}

} // namespace Quorin
