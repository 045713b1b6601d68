#include "client/Views.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/screens/start/AvPlayer.h"

namespace Quorin {

void RegisterStartViews(ViewTemplates& views) {
    views.Add(UIViewName::UIPlayerLogin, UIPlayerLoginLayout);
    views.Add(UIViewName::AvPlayer, AvPlayerLayout);
}

} // namespace Quorin
