#pragma once

#include "battle/Forward.h"

namespace Quorin::AIUtils {

/// Each living part that has not acted casts its default skill, through the boss.
void RunPartsAi(BossNpc* boss);

// A boss lets its parts act and then casts one skill: the first of its list that is available. These throw for a unit
// that is no boss, or that lacks a skill it needs.
void Arktos(WarriorAI& ai);
void Elisa(WarriorAI& ai);
void Tylan(WarriorAI& ai);
void Cthul(WarriorAI& ai);
void AmirSaud(WarriorAI& ai);
void Reagar(WarriorAI& ai);
void Hakyo(WarriorAI& ai);
void Yan(WarriorAI& ai);

/// Casts nothing: it strikes the nearest enemy, at any range.
void Sakia(WarriorAI& ai);

} // namespace Quorin::AIUtils
