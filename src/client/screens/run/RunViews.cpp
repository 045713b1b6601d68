#include "client/Views.h"

namespace Quorin {

void RegisterRunViews(ViewTemplates&) {}

} // namespace Quorin
