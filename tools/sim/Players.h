#pragma once

#include "sim/Command.h"

namespace Quorin::Sim {

/// Chooses the next operation of the player's turn. It leaves the battle as it found it.
using BattlePlayer = Command (*)(BattlePVE& battle, SRandom& dice);

/// Does anything that is allowed.
Command PlayRandomly(BattlePVE& battle, SRandom& dice);
/// A sensible beginner, who looks one operation ahead: walks for card patterns, casts, focuses fire and uses items.
Command PlayGreedily(BattlePVE& battle, SRandom& dice);

} // namespace Quorin::Sim
