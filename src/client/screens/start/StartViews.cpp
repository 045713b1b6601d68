#include "client/Views.h"
#include "client/screens/start/AvPlayer.h"
#include "client/screens/start/UIPlayerLogin.h"

namespace Quorin {

void RegisterStartViews(ViewTemplates& views) {
    views.Add(UIViewName::UIPlayerLogin, UIPlayerLoginLayout);
    views.Add(UIViewName::AvPlayer, AvPlayerLayout);
}

} // namespace Quorin
