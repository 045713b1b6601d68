#include "tour/Shots.h"

namespace Quorin {

void AddBattleShots(Shots&) {}

} // namespace Quorin
