#pragma once

#include <vector>

#include "battle/damage/Wraps.h"

namespace Quorin::WarriorEx {

/// Into the order in which the units entered the battle, the order in which several targets take an effect.
[[nodiscard]] Warriors SortWarrior(Warriors units);
[[nodiscard]] std::vector<Hero*> SortWarrior(std::vector<Hero*> heroes);
[[nodiscard]] Targets SortWarrior(Targets targets);
[[nodiscard]] TargetList SortWarrior(TargetList targets);
[[nodiscard]] std::vector<TargetWrap*> SortWarrior(std::vector<TargetWrap*> targets);

/// The living unit that taunts this one, or null.
Warrior* TauntBy(const Warrior* unit);

} // namespace Quorin::WarriorEx
