#include "client/Views.h"

namespace Quorin {

void RegisterHubViews(ViewTemplates&) {}

} // namespace Quorin
