#pragma once

#include <string_view>
#include <vector>

#include "battle/Forward.h"

namespace Quorin::AIUtils {

/// Gives the AI the actions of the behaviour that a unit table names.
WarriorAI& Build(WarriorAI& ai, std::string_view type);

/// Puts a team's AIs into the order in which they act.
void Resort(std::vector<WarriorAI*>& ais);

} // namespace Quorin::AIUtils
