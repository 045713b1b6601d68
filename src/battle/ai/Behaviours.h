#pragma once

#include <functional>

#include "battle/damage/Wraps.h"

namespace Quorin {

class Routine;

/// What monsters and summons do with a turn. None of it marks the unit as having acted.
namespace AIUtils {

/// Told of the unit that has made its attack; may be empty.
using AfterAIAttack = std::function<void(Warrior*)>;

/// Walks up to its preferred target and attacks it, or else closes in on the nearest enemy.
void NormalNpcMonster(WarriorAI& ai, const AfterAIAttack& afterAttack = nullptr, const FlagSet& flags = {});
/// Strikes the enemy with the least health, wherever it is. `afterAttack` is called even when there is none.
void NpcAtkLowHpWithOutRange(WarriorAI& ai, const AfterAIAttack& afterAttack = nullptr, const FlagSet& flags = {});

/// Goes for the unit's taunter, if it has one. True even when the taunter is out of reach.
bool TauntedAI(WarriorAI& ai);
void ForwardAndAttack(WarriorAI& ai, const TargetInfo& target, const AfterAIAttack& afterAttack = nullptr);
void Forward2NearestTargetAndAttack(WarriorAI& ai, const AfterAIAttack& afterAttack = nullptr);

/// The battle robots, which burn out: the first acts once, the fast one twice and pays for each attack too.
void EMP616(WarriorAI& ai);
void FastEMP616(WarriorAI& ai);

/// Changes a living unit's health by what `calcDhp` says.
void AddHpRoundly(WarriorAI& ai, const std::function<int(Warrior*)>& calcDhp);
/// Idles for one step.
Routine Dumb(WarriorAI& ai);

} // namespace AIUtils
} // namespace Quorin
