#include "tour/Shots.h"

namespace Quorin {

void AddHeroShots(Shots&) {}

} // namespace Quorin
