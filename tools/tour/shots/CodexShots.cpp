#include "tour/Shots.h"

namespace Quorin {

void AddCodexShots(Shots&) {}

} // namespace Quorin
