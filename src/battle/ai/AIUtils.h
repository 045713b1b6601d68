#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "battle/Forward.h"

/// How units without a player act. The AI keeps no state and draws no random numbers: it decides afresh from the map,
/// and among equals takes what comes first in scan order.
namespace Quorin::AIUtils {

/// Gives the AI the actions of the behaviour that a unit table names, and throws for an unknown one. The actions refer
/// to `ai`, which must stay where it is.
WarriorAI& Build(WarriorAI& ai, std::string_view type);

/// Puts a team's AIs into the order in which they act: the ranged, slow and weak first.
void Resort(std::vector<WarriorAI*>& ais);

/// The lowest acts first. The rankings hold the team's AIs by health and by ATK + POW, highest first.
int AIActionScore(const WarriorAI* ai, std::span<WarriorAI* const> byHp, std::span<WarriorAI* const> byAtk);

} // namespace Quorin::AIUtils
