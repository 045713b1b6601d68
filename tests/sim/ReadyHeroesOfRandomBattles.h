#pragma once

#include <functional>

#include "sim/Players.h"

namespace Quorin::Sim {

/// Where a hero stands ready: the battle's seed and how many operations were played before.
struct ReadyMoment {
    int Seed = 0;
    int Operation = 0;
};

/// Plays a random battle of the game's own tables for each seed from 1 to `seeds`, at most `operations` random
/// operations each, and hands every hero ready before an operation to `visit`. A fatal failure in `visit` ends it.
void ForEachReadyHero(int seeds, int operations, const std::function<void(ReadyMoment, Hero&)>& visit);

} // namespace Quorin::Sim
