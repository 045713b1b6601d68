#include "tour/Shots.h"

namespace Quorin {

void AddEquipmentShots(Shots&) {}

} // namespace Quorin
