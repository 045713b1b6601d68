#include "tour/Shots.h"

namespace Quorin {

void AddAccountShots(Shots&) {}

} // namespace Quorin
