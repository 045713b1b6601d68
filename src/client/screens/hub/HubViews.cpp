#include "client/Views.h"
#include "client/screens/hub/ArmoryScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/TaskScene.h"

namespace Quorin {

void RegisterHubViews(ViewTemplates& views) {
    views.Add(UIViewName::MainScene, MainSceneLayout);
    views.Add(UIViewName::TaskScene, TaskSceneLayout);
    views.Add(UIViewName::RewardScene, RewardSceneLayout);
    views.Add(UIViewName::ArmoryScene, ArmorySceneLayout);
}

} // namespace Quorin
