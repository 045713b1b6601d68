#pragma once

#include <string>

#include "battle/Forward.h"

namespace Quorin {

/// The state of a battle as text, a line for each thing in it: the turn, the generator, cards, gauges, and every
/// object with its stats and buffs. A battle and its replay give the same text, and where two differ a diff says how.
/// The private fields of effects are not in it; they show as soon as they act.
std::string BattleDigest(const BattlePVE& battle);

} // namespace Quorin
