#include "client/Views.h"
#include "client/account/UIMiPrivacy.h"

namespace Quorin {

void RegisterAccountViews(ViewTemplates& views) {
    views.Add(UIViewName::UIMiPrivacy, UIMiPrivacyLayout);
}

} // namespace Quorin
