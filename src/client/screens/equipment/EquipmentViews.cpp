#include "client/Views.h"

namespace Quorin {

void RegisterEquipmentViews(ViewTemplates&) {}

} // namespace Quorin
