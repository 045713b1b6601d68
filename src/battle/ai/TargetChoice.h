#pragma once

#include <optional>
#include <span>
#include <vector>

#include "battle/damage/Wraps.h"
#include "battle/map/Cell.h"

namespace Quorin {

namespace ArrEx {

/// Starts with the first unit and switches to each later one that `prefer` accepts over it; null for none.
Warrior* MinMax(std::span<Warrior* const> source, const std::function<bool(Warrior* kept, Warrior* candidate)>& prefer);

} // namespace ArrEx

namespace AIUtils {

/// How far the unit can walk now. On the player's side every step spends a card, so the hand limits it too.
int StepsAvailable(const Warrior* warrior);
/// As much of the way to the cell as the unit can walk now.
Path PathTo(const Warrior* warrior, Cell goal);
/// The same, in place of what `path` held.
void PathTo(const Warrior* warrior, Cell goal, Path& path);

/// An enemy that can be hit this turn, and from where.
struct Reachable {
    TargetInfo Candidate;
    Cell Stand;
};

/// In scan order, a big enemy once per cell. Only the direct path to each enemy is tried, and of its cells the last
/// that is in range counts.
std::vector<Reachable> FindTargetsReachable(const Warrior* warrior);
/// The same, added to `found`, for a caller that keeps its room between turns.
void FindTargetsReachable(const Warrior* warrior, std::vector<Reachable>& found);

/// The candidate with the best score; the softest gets 2 more, and the least dangerous 1.
std::optional<TargetInfo> FindPriorTarget(const Warrior* warrior, const Targets& targets);
/// `byHpAndEs` holds the candidates, the frailest first.
int GetTargetPriorityScore(const Warrior* warrior, const Warrior* target, std::span<const TargetInfo> byHpAndEs);
/// The bonuses that `FindPriorTarget` adds to the scores of `rivals`, found once for all of them.
struct SoftTargets {
    SoftTargets(const Warrior* warrior, std::span<Warrior* const> rivals);
    /// 2 for the first rival with the lowest defence against the unit's attack, 1 for the first with the lowest attack
    /// value, and both for one that is both.
    int Bonus(const Warrior* target) const { return (target == Softest ? 2 : 0) + (target == Mildest ? 1 : 0); }

    /// Null without rivals.
    const Warrior* Softest = nullptr;
    const Warrior* Mildest = nullptr;
};

/// From where both stand now.
bool CanAttackBack(const Warrior* warrior, const Warrior* attacker);
/// Whether the unit hits its neighbours and nothing else. Throws for a unit without a range.
bool IsCloseAttack(const Warrior* warrior);

/// Among equally near ones the weakest: by health, then defence, then attack.
Warrior* FindTheNearestEnemy(const Warrior* warrior);
/// Among equally near ones the strongest.
Warrior* FindTheNearestTeammate(const Warrior* warrior);
/// By health, then shield, then defence against this unit.
std::optional<TargetInfo> FindTheWeakestTarget(const Warrior* warrior);
/// Those on the border of the square that reaches `dist` cells each way, not those inside it.
Warriors CheckTeammateInDistance(const Warrior* warrior, int dist);
/// The units of any team that can hit the target from where they stand.
Warriors CheckThreatenedEnemies(const Warrior* target);

} // namespace AIUtils
} // namespace Quorin
