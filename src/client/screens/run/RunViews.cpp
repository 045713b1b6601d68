/*
 * Registers the function that builds each view of a run under the name it is later opened by.
 * Names and functions need not look alike: BattleFixedScene builds FixedModeScene, and UISummery
 * builds the summary.
 */
#include "client/Views.h"
#include "client/screens/run/FixedModeScene.h"
#include "client/screens/run/HeroAndEquipDetails.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UIFinale.h"
#include "client/screens/run/UIHall.h"
#include "client/screens/run/UILastBattle.h"
#include "client/screens/run/UISelectDifficulty.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/screens/run/UISummary.h"

namespace Quorin {

void RegisterRunViews(ViewTemplates& views) {
    // FixedModeScene opens this name as a HeroAndEquipDetails, so the layout registered here has
    // to build that type.
    views.Add(UIViewName::HeroAndEquipDetailsSceneScene, HeroAndEquipDetailsLayout);
    views.Add(UIViewName::UIAdjustTeam, UIAdjustTeamLayout);
    views.Add(UIViewName::UISelectDifficulty, UISelectDifficultyLayout);
    views.Add(UIViewName::UISelectTrialRoute, UISelectTrialRouteLayout);
    views.Add(UIViewName::TrialRouteIcon, TrialRouteIconLayout);
    views.Add(UIViewName::UIHall, UIHallLayout);
    views.Add(UIViewName::UISummery, UISummaryLayout);
    views.Add(UIViewName::UIFinale, UIFinaleLayout);
    views.Add(UIViewName::BattleFixedScene, FixedModeSceneLayout);
    views.Add(UIViewName::UILastBattle, UILastBattleLayout);
}

} // namespace Quorin
