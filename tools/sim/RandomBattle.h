#pragma once

#include "sim/Referee.h"

namespace Quorin::Sim {

/// Which battles are drawn: of every kind, or only those against a boss, where each boss and the last battle are
/// equally likely.
enum class BattleKinds { All, Bosses };

/// Draws a party, its runes, equipment and enchantments, the run's effects and a kind of battle from all of the data,
/// whether or not a real run could combine them, and begins that battle. The run's effects are noted as used.
std::shared_ptr<RunningBattle> BeginRandomBattle(int seed, Report& report, BattleKinds kinds = BattleKinds::All);
/// Begins that battle and plays it.
void PlayRandomBattle(int seed, Referee& referee, BattleKinds kinds = BattleKinds::All);

} // namespace Quorin::Sim
