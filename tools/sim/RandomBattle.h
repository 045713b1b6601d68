#pragma once

#include "sim/Referee.h"

namespace Quorin::Sim {

/// Draws a party, its runes, equipment and enchantments, the run's effects and a kind of battle from all of the data,
/// whether or not a real run could combine them, and begins that battle. The run's effects are noted as used.
std::shared_ptr<RunningBattle> BeginRandomBattle(int seed, Report& report);
/// Begins that battle and plays it.
void PlayRandomBattle(int seed, Referee& referee);

} // namespace Quorin::Sim
