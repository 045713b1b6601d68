#include "client/Views.h"

namespace Quorin {

void RegisterHeroViews(ViewTemplates&) {}

} // namespace Quorin
