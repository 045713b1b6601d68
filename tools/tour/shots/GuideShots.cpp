#include "tour/Shots.h"

namespace Quorin {

void AddGuideShots(Shots&) {}

} // namespace Quorin
