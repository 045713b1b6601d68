#include "tour/Shots.h"

namespace Quorin {

void AddWidgetShots(Shots&) {}

} // namespace Quorin
