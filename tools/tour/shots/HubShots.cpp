#include "tour/Shots.h"

namespace Quorin {

void AddHubShots(Shots&) {}

} // namespace Quorin
