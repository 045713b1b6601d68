/*
 * Adds the start screens' layout functions to the view templates, each under the UIViewName by
 * which OpenView or LoadView asks for it.
 */
#include "client/Views.h"
#include "client/screens/start/AvPlayer.h"
#include "client/screens/start/GameModeSelectPanel.h"
#include "client/screens/start/UILoading.h"
#include "client/screens/start/UIPlayerLogin.h"

namespace Quorin {

void RegisterStartViews(ViewTemplates& views) {
    views.Add(UIViewName::UIPlayerLogin, UIPlayerLoginLayout);
    views.Add(UIViewName::GameModeSelectPanel, GameModeSelectPanelLayout);
    views.Add(UIViewName::AvPlayer, AvPlayerLayout);
    views.Add(UIViewName::UILoading, UILoadingLayout);
}

} // namespace Quorin
