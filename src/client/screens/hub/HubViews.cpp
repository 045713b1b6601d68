#include "client/Views.h"
#include "client/screens/hub/MainScene.h"

namespace Quorin {

void RegisterHubViews(ViewTemplates& views) {
    views.Add(UIViewName::MainScene, MainSceneLayout);
}

} // namespace Quorin
