#include "battle/ai/Positioning.h"

#include <algorithm>
#include <utility>

#include "battle/ai/StepsFrom.h"
#include "battle/map/BattleMap.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin::AIUtils {
namespace {

void Walk(Warrior* warrior, Path path) {
    if (path.empty()) return;
    warrior->MovingPath = std::move(path);
    warrior->Battle().MoveOnPath(warrior);
}

/// The first cell with the highest score.
template <class Score>
Cell BestCell(const Warrior* attacker, std::span<const StandCell> cells, Score score) {
    if (cells.empty()) return attacker->Pos();
    return std::ranges::max_element(cells, {}, score)->Pos;
}

} // namespace

std::vector<StandCell> GetPosListWithTargetReachable(std::span<const Reachable> reachable, const Warrior* target) {
    std::vector<StandCell> cells;
    for (const auto& [candidate, stand] : reachable) {
        auto cell = std::ranges::find(cells, stand, &StandCell::Pos);
        if (cell == cells.end()) cell = cells.insert(cell, {stand, {}});
        cell->Enemies.push_back(candidate.Target);
    }
    std::erase_if(cells, [&](const StandCell& cell) { return std::ranges::count(cell.Enemies, target) == 0; });
    return cells;
}

Cell CheckoutAttackingPosition(const Warrior* attacker, std::span<const StandCell> cells) {
    return IsCloseAttack(attacker) ? CheckoutPosition4CloseAttacking(attacker, cells)
                                   : CheckoutPosition4FarAttacking(attacker, cells);
}

Cell CheckoutPosition4CloseAttacking(const Warrior* attacker, std::span<const StandCell> cells) {
    Warriors rivals;
    for (const StandCell& cell : cells) rivals.insert(rivals.end(), cell.Enemies.begin(), cell.Enemies.end());

    return BestCell(attacker, cells, [&](const StandCell& cell) {
        int score = 0;
        for (auto enemy = cell.Enemies.begin(); enemy != cell.Enemies.end(); ++enemy) {
            if (CanAttackBack(*enemy, attacker)) score += 2;
            // A big enemy may be listed again, but brings its bonus once.
            const bool isFirstListing = std::find(cell.Enemies.begin(), enemy, *enemy) == enemy;
            if (isFirstListing) score += SoftTargetBonus(attacker, *enemy, rivals);
        }
        return score;
    });
}

Cell CheckoutPosition4FarAttacking(const Warrior* attacker, std::span<const StandCell> cells) {
    return BestCell(attacker, cells, [&](const StandCell& cell) {
        int score = 0;
        for (const Warrior* enemy : cell.Enemies) {
            const bool isMelee = !enemy->AttackRange.empty() && IsCloseAttack(enemy);
            score += isMelee ? 2 : 1;
            if (CanAttackBack(enemy, attacker)) score += 2;
            if (enemy->InAttackRange(cell.Pos.X, cell.Pos.Y)) score += CanAttackBack(attacker, enemy) ? 1 : -2;
        }
        return score;
    });
}

void Forward2Cell(Warrior* warrior, Cell goal) {
    Walk(warrior, PathTo(warrior, goal));
}

void Forward2Target(WarriorAI& ai, const Warrior* target) {
    Forward2Cell(ai.Owner, target->Pos());
}

void ForwardToPosCanAttack(Warrior* warrior, const Warrior* target) {
    Path best;
    bool bestArrives = false;
    // A walk ends on a cell it can stand on, so only those can be arrived at. Any walk that arrives beats every one
    // that does not, so the others need searching only when none arrives: path searches are what an enemy turn costs.
    // Among walks that arrive only a shorter one displaces the best, and none is shorter than the fewest steps there,
    // so a cell that cannot beat the best on those is left unsearched.
    const StepsFrom fewest(warrior);
    const int stepsAvailable = StepsAvailable(warrior);
    const auto search = [&](bool onlyStandable) {
        for (const int range : warrior->AttackRange) {
            target->ForAroundArea(range, [&](int x, int y) {
                if (onlyStandable) {
                    if (!warrior->Map().WalkableAt(x, y, warrior->StandableTiles)) return;
                    const int least = fewest.To({x, y});
                    if (fewest.Placed() && (least < 0 || least > stepsAvailable)) return;
                    if (bestArrives && 2 * least >= std::ssize(best)) return;
                } else if (best.size() == 2) {
                    // No walk that moves at all is shorter.
                    return;
                }
                Path path = PathTo(warrior, {x, y});
                if (path.empty()) return;
                const bool arrives = Cell{path[path.size() - 2], path.back()} == Cell{x, y};
                if (best.empty() || std::pair(!arrives, path.size()) < std::pair(!bestArrives, best.size())) {
                    best = std::move(path);
                    bestArrives = arrives;
                }
            });
        }
    };
    search(true);
    if (!bestArrives) {
        best.clear();
        search(false);
    }
    Walk(warrior, std::move(best));
}

} // namespace Quorin::AIUtils
