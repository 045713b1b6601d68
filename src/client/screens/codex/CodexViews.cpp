#include "client/Views.h"

namespace Quorin {

void RegisterCodexViews(ViewTemplates&) {}

} // namespace Quorin
