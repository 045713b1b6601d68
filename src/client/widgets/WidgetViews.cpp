#include "client/Views.h"
#include "client/widgets/GeneralPopup.h"
#include "client/widgets/UITipPopup.h"

namespace Quorin {

void RegisterWidgetViews(ViewTemplates& views) {
    views.Add(UIViewName::GeneralPopup, GeneralPopupLayout);
    views.Add(UIViewName::UITipPopup, UITipPopupLayout);
}

} // namespace Quorin
