#include "tour/Shots.h"

namespace Quorin {

void AddStartShots(Shots&) {}

} // namespace Quorin
