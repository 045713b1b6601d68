#include "client/Views.h"

namespace Quorin {

void RegisterGuideViews(ViewTemplates&) {}

} // namespace Quorin
