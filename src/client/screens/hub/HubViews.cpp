/*
 * Enters the layout function of each home base screen under the view name by which that screen is
 * opened.
 */
#include "client/Views.h"
#include "client/screens/hub/ArmoryScene.h"
#include "client/screens/hub/FactionScene.h"
#include "client/screens/hub/InnScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/OfficerScene.h"
#include "client/screens/hub/StatueScene.h"
#include "client/screens/hub/TrainingCamp.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/TaskScene.h"

namespace Quorin {

// The functions are passed, not called, and each takes the view whose parts it binds. A new hub
// screen needs its view name, its layout and a line here.
void RegisterHubViews(ViewTemplates& views) {
    views.Add(UIViewName::MainScene, MainSceneLayout);
    views.Add(UIViewName::TaskScene, TaskSceneLayout);
    views.Add(UIViewName::RewardScene, RewardSceneLayout);
    views.Add(UIViewName::TrainningCamp, TrainingCampLayout);
    views.Add(UIViewName::InnScene, InnSceneLayout);
    views.Add(UIViewName::OfficerScene, OfficerSceneLayout);
    views.Add(UIViewName::FactionScene, FactionSceneLayout);
    views.Add(UIViewName::StatueScene, StatueSceneLayout);
    views.Add(UIViewName::ArmoryScene, ArmorySceneLayout);
}

} // namespace Quorin
