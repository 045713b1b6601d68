#include "battle/ai/Positioning.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory>
#include <span>
#include <utility>

#include "battle/ai/StepsFrom.h"
#include "battle/map/BattleMap.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "framework/collections/Spares.h"

namespace Quorin::AIUtils {
namespace {

/// `path` is lent: it takes the room of the unit's last path in exchange, so that no walk allocates.
void Walk(Warrior* warrior, Path& path) {
    if (path.empty()) return;
    warrior->MovingPath.swap(path);
    warrior->Battle().MoveOnPath(warrior);
}

/// The first cell with the highest score.
template <class Score>
Cell BestCell(const Warrior* attacker, std::span<const StandCell> cells, Score score) {
    if (cells.empty()) return attacker->Pos();
    return std::ranges::max_element(cells, {}, score)->Pos;
}

/// For a map that fits in the bits, the squares around each square by their distance from it, nearest first: a bit
/// for each square at each distance there is (by its square, which orders squares as the straight line does). Made
/// once for each size of map.
class Nearness {
public:
    struct Level {
        int Distance;
        std::uint64_t Squares;
    };

    static const Nearness& Of(int width, int height) {
        // Every map of the game has one size; a thread keeps the few it meets.
        thread_local std::vector<std::unique_ptr<Nearness>> made;
        for (const auto& nearness : made) {
            if (nearness->width == width && nearness->height == height) return *nearness;
        }
        return *made.emplace_back(std::make_unique<Nearness>(width, height));
    }

    Nearness(int width, int height) : width(width), height(height) {
        const int squares = width * height;
        for (int goal = 0; goal < squares; ++goal) {
            std::vector<Level>& levels = byGoal[static_cast<std::size_t>(goal)];
            for (int square = 0; square < squares; ++square) {
                const int dx = square / height - goal / height;
                const int dy = square % height - goal % height;
                levels.push_back({dx * dx + dy * dy, std::uint64_t{1} << square});
            }
            std::ranges::sort(levels, {}, &Level::Distance);
            // Those at one distance in one level.
            std::size_t kept = 0;
            for (const Level& level : levels) {
                if (kept > 0 && levels[kept - 1].Distance == level.Distance) {
                    levels[kept - 1].Squares |= level.Squares;
                } else {
                    levels[kept++] = level;
                }
            }
            levels.resize(kept);
        }
    }

    std::span<const Level> Around(int square) const { return byGoal[static_cast<std::size_t>(square)]; }

private:
    int width;
    int height;
    std::array<std::vector<Level>, 64> byGoal;
};

/// Without a search, how many cells at least the walk towards a cell keeps (`PathTo`): the search's path cut to the
/// steps available, less the cells at its end that the unit could not stop on. Where the unit cannot stand on the cell,
/// the search leads to the first cell it finds nearest the goal in a straight line, of all it can get to; that is the
/// unit's own cell, and the walk empty, when nothing is nearer.
class KeptCells {
public:
    /// The walk is empty.
    static constexpr int None = std::numeric_limits<int>::max();

    KeptCells(const Warrior* warrior, const StepsFrom& fewest, int steps)
        : warrior(warrior),
          fewest(fewest),
          steps(steps),
          keptLoan(ThreadSpares<std::vector<int>>().Borrow()),
          keptAtLeast(*keptLoan) {
        keptAtLeast.resize(static_cast<std::size_t>(std::max(steps, 0)) + 1, 0);
        if (!fewest.Placed()) return;
        // The i-th cell of a walk is one that the unit can get to in at most i steps, and in an odd number of them
        // when i is odd, an even one when it is even (each step changes x + y by one). When all those cells are free,
        // a walk of at least i cells keeps at least i.
        const BattleMap& map = warrior->Map();
        std::array<bool, 2> taken{};
        if (fewest.Ringed()) {
            nearness = &Nearness::Of(map.Width, map.Height);
            standable = map.StandableSquares(warrior->StandableTiles);
            for (int i = 1; i < std::ssize(keptAtLeast); ++i) {
                const std::uint64_t ring = fewest.Ring(i);
                canStop = canStop || (ring & standable) != 0;
                if ((ring & ~standable) != 0) taken[i % 2] = true;
                keptAtLeast[i] = taken[i % 2] ? keptAtLeast[i - 1] : i;
            }
            return;
        }
        const std::span<const Cell> reached = fewest.Reached();
        std::size_t next = 1;
        for (int i = 1; i < std::ssize(keptAtLeast); ++i) {
            for (; next < reached.size() && fewest.To(reached[next]) == i; ++next) {
                if (map.WalkableAt(reached[next].X, reached[next].Y, warrior->StandableTiles)) {
                    canStop = true;
                } else {
                    taken[i % 2] = true;
                }
            }
            keptAtLeast[i] = taken[i % 2] ? keptAtLeast[i - 1] : i;
        }
    }

    /// Whether `AtLeast` is `None`, which is all there is to know while no walk has been found: any that moves is
    /// better. It stops at the first cell nearer the goal than the unit's own.
    bool LeadsNowhere(Cell goal) const {
        if (!fewest.Placed()) return false;
        const Cell start = warrior->Pos();
        if (goal == start || !canStop) return true;
        const int toGoal = fewest.To(goal);
        if (toGoal >= 0 && warrior->Map().WalkableAt(goal.X, goal.Y, warrior->StandableTiles)) return false;
        if (nearness) return NearestOthers(start, goal) == 0;
        const int fromStart = Straight(start, goal);
        for (const Cell cell : fewest.Reached().subspan(1)) {
            if (cell != goal && Straight(cell, goal) < fromStart) return false;
        }
        return true;
    }

    /// 0 when nothing is known.
    int AtLeast(Cell goal) const {
        if (!fewest.Placed()) return 0;
        const Cell start = warrior->Pos();
        if (goal == start || !canStop) return None;
        const int toGoal = fewest.To(goal);
        if (toGoal >= 0 && warrior->Map().WalkableAt(goal.X, goal.Y, warrior->StandableTiles)) return Kept(toGoal);

        // The search leads to the first cell it finds nearest the goal of those it gets to, which are the cells the
        // count got to, but for the goal when a teammate stands there: the search does not go through the goal then.
        // That takes nothing nearer away, since the cell the count came to the goal from is next to it and was got to
        // without it.
        const auto straight = [&](Cell cell) { return Straight(cell, goal); };
        // Of several cells equally near, the search may take any: the fewest steps to any of them count.
        if (nearness) {
            const std::uint64_t nearest = NearestOthers(start, goal);
            if (nearest == 0) return None;
            int stepsThere = 1;
            while ((fewest.Ring(stepsThere) & nearest) == 0) ++stepsThere;
            return Kept(stepsThere);
        }
        int nearest = straight(start);
        int stepsThere = 0;
        for (const Cell cell : fewest.Reached().subspan(1)) {
            if (cell == goal) continue;
            const int distance = straight(cell);
            if (distance < nearest) {
                nearest = distance;
                stepsThere = fewest.To(cell);
            } else if (distance == nearest && stepsThere > 0) {
                stepsThere = std::min(stepsThere, fewest.To(cell));
            }
        }
        // Nothing is nearer than where the unit stands.
        if (stepsThere == 0) return None;
        return Kept(stepsThere);
    }

    /// A second bound, where the search cannot move a cell along its queue (`StepsFrom::MayMoveAlongQueue`) before it
    /// takes the cell its walk ends at: it is then plain A* with an estimate that never overshoots until then, so its
    /// walk is a shortest one to that cell, and its cell at each step is on a shortest way there. Towards a goal that
    /// the unit can stand on and get to, the walk ends at the goal; towards one that the count of steps does not get
    /// to either, so that the search passes the same cells as the count, it ends at one of the cells nearest the goal,
    /// which the search takes with a total no higher than the most steps to any of them and their estimate. The walk
    /// keeps at least the most steps, up to those available, at which every cell on a shortest way is free. Whether
    /// that is at least `cells`; the queue, which costs more to check, is looked at only where the ways would tell.
    bool KeptAlongShortestWays(Cell goal, int cells) const {
        if (!fewest.Ringed()) return false;
        const BattleMap& map = warrior->Map();
        if (fewest.To(goal) >= 0) {
            if (!map.WalkableAt(goal.X, goal.Y, warrior->StandableTiles)) return false;
            return fewest.FreeAlongShortestWays(goal, steps, standable) >= cells && !fewest.MayMoveAlongQueue(goal);
        }
        const Cell start = warrior->Pos();
        const std::uint64_t nearest = NearestOthers(start, goal);
        if (nearest == 0) return false;
        int most = 0;
        for (std::uint64_t left = nearest; left != 0; left &= left - 1) {
            const Cell cell = map.CellOf(static_cast<std::size_t>(std::countr_zero(left)));
            if (fewest.FreeAlongShortestWays(cell, steps, standable) < cells) return false;
            most = std::max(most, fewest.To(cell));
        }
        // The estimate of those cells, the straight line, rounded up.
        const int distance = Straight(map.CellOf(static_cast<std::size_t>(std::countr_zero(nearest))), goal);
        int estimate = 0;
        while (estimate * estimate < distance) ++estimate;
        return !fewest.MayMoveAlongQueue(goal, most + estimate);
    }

private:
    /// The square of the straight line, which orders cells as the search's estimate does.
    static int Straight(Cell cell, Cell goal) {
        const int dx = cell.X - goal.X;
        const int dy = cell.Y - goal.Y;
        return dx * dx + dy * dy;
    }
    int Kept(int steps) const { return keptAtLeast[std::min<std::size_t>(steps, keptAtLeast.size() - 1)]; }
    /// Where the map fits in the bits, the squares nearest the goal in a straight line of those that the unit gets to
    /// but its own and the goal, if they are nearer than its own; none otherwise. The last goal's are kept: both
    /// bounds of a walk ask for them.
    std::uint64_t NearestOthers(Cell start, Cell goal) const {
        if (goal == lastGoal) return lastNearest;
        lastGoal = goal;
        lastNearest = FindNearestOthers(start, goal);
        return lastNearest;
    }
    std::uint64_t FindNearestOthers(Cell start, Cell goal) const {
        const BattleMap& map = warrior->Map();
        const int startSquare = start.X * map.Height + start.Y;
        const int goalSquare = goal.X * map.Height + goal.Y;
        const std::uint64_t others =
            fewest.ReachedSquares() & ~(std::uint64_t{1} << startSquare) & ~(std::uint64_t{1} << goalSquare);
        const int fromStart = Straight(start, goal);
        for (const auto& [distance, squares] : nearness->Around(goalSquare)) {
            if (distance >= fromStart) break;
            if ((others & squares) != 0) return others & squares;
        }
        return 0;
    }

    const Warrior* warrior;
    const StepsFrom& fewest;
    /// The steps available.
    int steps;
    /// Lent: a walk towards a target that none arrives at makes one.
    Spares<std::vector<int>>::Loan keptLoan;
    /// By the cells of the walk before it is cut, up to the steps available.
    std::vector<int>& keptAtLeast;
    /// Whether any cell within the steps available is free to stop on: if none is, every walk is cut to nothing.
    bool canStop = false;
    /// Where the counts came in rings, what they are read by, and the squares the unit can stand on.
    const Nearness* nearness = nullptr;
    std::uint64_t standable = 0;
    mutable Cell lastGoal = NoCell;
    mutable std::uint64_t lastNearest = 0;
};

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
    const SoftTargets soft(attacker, rivals);

    return BestCell(attacker, cells, [&](const StandCell& cell) {
        int score = 0;
        for (auto enemy = cell.Enemies.begin(); enemy != cell.Enemies.end(); ++enemy) {
            if (CanAttackBack(*enemy, attacker)) score += 2;
            // A big enemy may be listed again, but brings its bonus once.
            const bool isFirstListing = std::find(cell.Enemies.begin(), enemy, *enemy) == enemy;
            if (isFirstListing) score += soft.Bonus(*enemy);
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
    auto loan = ThreadSpares<Path>().Borrow();
    PathTo(warrior, goal, *loan);
    Walk(warrior, *loan);
}

void Forward2Target(WarriorAI& ai, const Warrior* target) {
    Forward2Cell(ai.Owner, target->Pos());
}

Path PathToPosCanAttack(const Warrior* warrior, const Warrior* target) {
    Path best;
    PathToPosCanAttack(warrior, target, best);
    return best;
}

void PathToPosCanAttack(const Warrior* warrior, const Warrior* target, Path& best) {
    best.clear();
    bool bestArrives = false;
    // A walk ends on a cell it can stand on, so only those can be arrived at. Any walk that arrives beats every one
    // that does not, so the others need searching only when none arrives: path searches are what an enemy turn costs.
    // Among walks that arrive only a shorter one displaces the best, and none is shorter than the fewest steps there,
    // so a cell that cannot beat the best on those is left unsearched.
    const StepsFrom fewest(warrior);
    const int stepsAvailable = StepsAvailable(warrior);
    // Room for each search, which changes places with the best when it beats it.
    auto loan = ThreadSpares<Path>().Borrow();
    Path& path = *loan;
    const auto arriving = [&](int x, int y) {
        if (!warrior->Map().WalkableAt(x, y, warrior->StandableTiles)) return;
        const int least = fewest.To({x, y});
        if (fewest.Placed() && (least < 0 || least > stepsAvailable)) return;
        if (bestArrives && 2 * least >= std::ssize(best)) return;
        PathTo(warrior, {x, y}, path);
        if (path.empty()) return;
        const bool arrives = Cell{path[path.size() - 2], path.back()} == Cell{x, y};
        if (best.empty() || std::pair(!arrives, path.size()) < std::pair(!bestArrives, best.size())) {
            std::swap(best, path);
            bestArrives = arrives;
        }
    };
    for (const int range : warrior->AttackRange) target->ForAroundArea(range, arriving);
    if (bestArrives) return;

    // None arrives: the shortest walk of all is taken, and most cells can be seen not to give one shorter than the
    // best so far without searching.
    best.clear();
    const KeptCells kept(warrior, fewest, stepsAvailable);
    const auto towards = [&](int x, int y) {
        if (best.empty()) {
            if (kept.LeadsNowhere({x, y})) return;
        } else if (best.size() <= 2) {
            // No walk that moves is shorter than one cell.
            return;
        } else {
            const int least = kept.AtLeast({x, y});
            // No walk that moves at all keeps fewer than one cell.
            if (least == KeptCells::None || 2 * std::max(least, 1) >= std::ssize(best)) return;
            if (kept.KeptAlongShortestWays({x, y}, static_cast<int>(best.size() / 2))) return;
        }
        PathTo(warrior, {x, y}, path);
        if (!path.empty() && (best.empty() || path.size() < best.size())) std::swap(best, path);
    };
    for (const int range : warrior->AttackRange) target->ForAroundArea(range, towards);
}

void ForwardToPosCanAttack(Warrior* warrior, const Warrior* target) {
    auto loan = ThreadSpares<Path>().Borrow();
    PathToPosCanAttack(warrior, target, *loan);
    Walk(warrior, *loan);
}

} // namespace Quorin::AIUtils
