#include "tour/Shots.h"

namespace Quorin {

void AddRunShots(Shots&) {}

} // namespace Quorin
