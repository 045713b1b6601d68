#pragma once

#include <span>
#include <vector>

#include "battle/ai/TargetChoice.h"

namespace Quorin::AIUtils {

/// A cell to attack from, with the enemies that `FindTargetsReachable` would hit from there.
struct StandCell {
    Cell Pos;
    Warriors Enemies;
};

/// The cells from which the target is hit, in order of first appearance.
std::vector<StandCell> GetPosListWithTargetReachable(std::span<const Reachable> reachable, const Warrior* target);

/// Where to stand, by the rule that fits the attacker's range. With no cell to choose from, where it stands now.
Cell CheckoutAttackingPosition(const Warrior* attacker, std::span<const StandCell> cells);
// Both rules are bold: an enemy that can strike back makes a cell better, not worse.
Cell CheckoutPosition4CloseAttacking(const Warrior* attacker, std::span<const StandCell> cells);
Cell CheckoutPosition4FarAttacking(const Warrior* attacker, std::span<const StandCell> cells);

/// Walks as far towards the cell as the unit's move range allows.
void Forward2Cell(Warrior* warrior, Cell goal);
void Forward2Target(WarriorAI& ai, const Warrior* target);
/// Takes the shortest walk that ends with the target in range or, failing that, the shortest that leads there.
void ForwardToPosCanAttack(Warrior* warrior, const Warrior* target);
/// The walk that `ForwardToPosCanAttack` takes; empty for none.
Path PathToPosCanAttack(const Warrior* warrior, const Warrior* target);
/// The same into `best`, for a caller that lends the room.
void PathToPosCanAttack(const Warrior* warrior, const Warrior* target, Path& best);

} // namespace Quorin::AIUtils
