#include "battle/ai/TargetChoice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "battle/ai/StepsFrom.h"
#include "battle/damage/CounterAttack.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/rules/Battle.h"
#include "battle/units/Hero.h"
#include "framework/BrenkSort.h"
#include "framework/collections/InlineVector.h"
#include "framework/collections/Spares.h"
#include "framework/grid/Walks.h"

namespace Quorin {

Warrior* ArrEx::MinMax(std::span<Warrior* const> source, const std::function<bool(Warrior*, Warrior*)>& prefer) {
    if (source.empty()) return nullptr;
    Warrior* kept = source.front();
    for (Warrior* candidate : source.subspan(1)) {
        if (prefer(kept, candidate)) kept = candidate;
    }
    return kept;
}

namespace AIUtils {
namespace {

/// Whether `a` comes before `b` on the first key on which they differ. A key is worked out only when those before it
/// tie: most candidates differ on the first.
template <class Key, class... Keys>
bool Before(const TargetInfo& a, const TargetInfo& b, const Key& key, const Keys&... keys) {
    const auto keyOfA = key(a);
    const auto keyOfB = key(b);
    if constexpr (sizeof...(Keys) == 0) {
        return keyOfA < keyOfB;
    } else {
        return keyOfA != keyOfB ? keyOfA < keyOfB : Before(a, b, keys...);
    }
}

/// The first unit in scan order, of those that pass the filter, that is lowest on the keys, the first key first. The
/// filter is tested here rather than by the scan, so that it is called in line; the scan reads the squares units hold
/// once, since looking changes nothing.
template <class Filter, class... Keys>
std::optional<TargetInfo> FindLowest(const BattleMap& map, const Filter& filter, const Keys&... keys) {
    std::optional<TargetInfo> best;
    map.ForeachUnitAsItStands<Warrior>([&](int x, int y, Warrior* unit) {
        if (!filter(unit)) return;
        const TargetInfo candidate{unit, x, y};
        if (!best || Before(candidate, *best, keys...)) best = candidate;
    });
    return best;
}

int MeanDefence(const Warrior* unit) {
    return unit->GetEstimatedDefence({});
}

int HpAndEs(const Warrior* unit) {
    return unit->HP + unit->ES;
}

int WorthAsTarget(const Warrior* target) {
    if (Is<Hero>(target)) return 5;
    if (target->ID == "Vendor") return 10;
    return WarriorFactoryEx::IsSummoned(target) ? 1 : 0;
}

/// What the search for a place to strike from asks of the unit, asked once for all its enemies: looking through them
/// changes none of it.
struct Striker {
    explicit Striker(const Warrior* unit)
        : Unit(unit),
          From(unit->Pos()),
          Steps(StepsAvailable(unit)),
          Reach(unit->AttackRange.empty() ? 0 : std::ranges::max(unit->AttackRange)) {}

    /// Whether the unit may hit the target from a cell that it can get to within its steps, but its own: false only
    /// where the map is small enough to tell that it cannot.
    bool MayHitFromNear(int tx, int ty) {
        // Worked out for the first enemy that asks: most are out of reach or in range already.
        if (!near) near = SquaresWithin(Unit, Steps).value_or(~std::uint64_t{0});
        if (*near == ~std::uint64_t{0}) return true;
        const BattleMap& map = Unit->Map();
        const std::uint64_t own = std::uint64_t{1} << (From.X * map.Height + From.Y);
        for (std::uint64_t left = *near & ~own; left != 0; left &= left - 1) {
            const Cell cell = map.CellOf(static_cast<std::size_t>(std::countr_zero(left)));
            if (Unit->InAttackRange(cell.X, cell.Y, tx, ty)) return true;
        }
        return false;
    }

    const Warrior* Unit;
    Cell From;
    int Steps;
    /// The longest of its ranges.
    int Reach;

private:
    /// The squares within its steps, or every bit where the map is too big to tell.
    std::optional<std::uint64_t> near;
};

/// `path` is room for the search.
std::optional<Cell> FindStand(Striker& striker, int tx, int ty, Path& path) {
    const Warrior* warrior = striker.Unit;
    const auto [fx, fy] = striker.From;
    if (warrior->InAttackRange(fx, fy, tx, ty)) return Cell{fx, fy};
    const int steps = striker.Steps;
    if (steps <= 0 || warrior->AttackRange.empty()) return std::nullopt;
    // Path searches are most of what an enemy turn costs, so skip those that cannot succeed.
    if (warrior->MinDist(fx, fy, tx, ty) - steps > striker.Reach) return std::nullopt;
    // Every cell of a walk is one that the unit can get to within its steps: where none of those is in range, no cell
    // of the walk is.
    if (!striker.MayHitFromNear(tx, ty)) return std::nullopt;

    PathTo(warrior, {tx, ty}, path);
    for (std::size_t end = path.size(); end >= 2; end -= 2) {
        const Cell cell{path[end - 2], path[end - 1]};
        if (warrior->InAttackRange(cell.X, cell.Y, tx, ty)) return cell;
    }
    return std::nullopt;
}

} // namespace

int StepsAvailable(const Warrior* warrior) {
    if (warrior->Team != Teams::Player) return warrior->MoveRange;
    return std::min(warrior->MoveRange, static_cast<int>(warrior->Battle().AvailableCards.size()));
}

Path PathTo(const Warrior* warrior, Cell goal) {
    Path path;
    PathTo(warrior, goal, path);
    return path;
}

void PathTo(const Warrior* warrior, Cell goal, Path& path) {
    const auto [x, y] = warrior->Pos();
    warrior->Map().FindPath(x, y, goal.X, goal.Y, StepsAvailable(warrior), warrior->StandableTiles, warrior->Team,
                            path);
}

std::vector<Reachable> FindTargetsReachable(const Warrior* warrior) {
    std::vector<Reachable> found;
    FindTargetsReachable(warrior, found);
    return found;
}

void FindTargetsReachable(const Warrior* warrior, std::vector<Reachable>& found) {
    found.clear();
    auto loan = ThreadSpares<Path>().Borrow();
    Path& path = *loan;
    Striker striker(warrior);
    // The searches move nothing, so the squares units hold are read once.
    warrior->Map().ForeachUnitAsItStands<Warrior>([&](int x, int y, Warrior* unit) {
        // The enemies, told apart here rather than by a filter called for each unit.
        if (unit->Team == warrior->Team) return;
        if (const auto stand = FindStand(striker, x, y, path)) found.push_back({{unit, x, y}, *stand});
    });
}

std::optional<TargetInfo> FindPriorTarget(const Warrior* warrior, const Targets& targets) {
    if (targets.empty()) return std::nullopt;
    if (targets.size() == 1) return targets.front();

    // A unit has a handful of candidates at most, and chooses every turn: the lists live on the stack.
    InlineVector<TargetInfo, 8> byHpAndEs;
    for (const TargetInfo& info : targets) byHpAndEs.push_back(info);
    BrenkSort(byHpAndEs, [](const TargetInfo& info) { return HpAndEs(info.Target); });
    std::array<Warrior*, 8> fewRivals{};
    Warriors manyRivals;
    std::span<Warrior*> rivals = std::span(fewRivals).first(std::min(targets.size(), fewRivals.size()));
    if (targets.size() > fewRivals.size()) {
        manyRivals.resize(targets.size());
        rivals = manyRivals;
    }
    std::ranges::transform(targets, rivals.begin(), &TargetInfo::Target);

    const SoftTargets soft(warrior, rivals);
    // The first of the highest scores.
    std::size_t best = 0;
    int bestScore = 0;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const int score = GetTargetPriorityScore(warrior, rivals[i], byHpAndEs) + soft.Bonus(rivals[i]);
        if (i == 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return targets[best];
}

int GetTargetPriorityScore(const Warrior* warrior, const Warrior* target, std::span<const TargetInfo> byHpAndEs) {
    const auto frailtyRank = std::ranges::find(byHpAndEs, target, &TargetInfo::Target) - byHpAndEs.begin();
    int score = WorthAsTarget(target) + std::max(5 - static_cast<int>(frailtyRank), 0);
    if (std::max(warrior->ATK, warrior->POW) >= HpAndEs(target)) score += 10;
    if (target->ES <= 0) score += 2;
    if (!CanAttackBack(target, warrior)) score += 2;
    return score;
}

SoftTargets::SoftTargets(const Warrior* warrior, std::span<Warrior* const> rivals) {
    if (rivals.empty()) return;
    const auto defence = [&](const Warrior* unit) { return unit->GetEstimatedDefence(warrior->AttackType); };
    Softest = *std::ranges::min_element(rivals, {}, defence);
    Mildest = *std::ranges::min_element(rivals, {}, &Warrior::BasicAttackValue);
}

bool CanAttackBack(const Warrior* warrior, const Warrior* attacker) {
    const auto [x, y] = attacker->Pos();
    return warrior->InAttackRange(x, y) && warrior->GetBuffSkill<CounterAttack>() != nullptr;
}

bool IsCloseAttack(const Warrior* warrior) {
    if (warrior->AttackRange.empty()) throw std::runtime_error("attack range is null for: " + warrior->ID);
    return warrior->AttackRange.size() == 1 && warrior->AttackRange.front() == 1;
}

Warrior* FindTheNearestEnemy(const Warrior* warrior) {
    const auto isEnemy = [&](const Warrior* unit) { return unit->Team != warrior->Team; };
    const auto nearest = FindLowest(
        warrior->Map(), isEnemy, [&](const TargetInfo& at) { return warrior->MinDist(at.TarX, at.TarY); },
        [](const TargetInfo& at) { return at.Target->HP; }, [](const TargetInfo& at) { return MeanDefence(at.Target); },
        [](const TargetInfo& at) { return at.Target->BasicAttackValue(); });
    return nearest ? nearest->Target : nullptr;
}

Warrior* FindTheNearestTeammate(const Warrior* warrior) {
    const auto isTeammate = [&](const Warrior* unit) { return unit != warrior && unit->Team == warrior->Team; };
    const auto nearest = FindLowest(
        warrior->Map(), isTeammate, [&](const TargetInfo& at) { return warrior->MinDist(at.TarX, at.TarY); },
        [](const TargetInfo& at) { return -at.Target->HP; },
        [](const TargetInfo& at) { return -MeanDefence(at.Target); },
        [](const TargetInfo& at) { return -at.Target->BasicAttackValue(); });
    return nearest ? nearest->Target : nullptr;
}

std::optional<TargetInfo> FindTheWeakestTarget(const Warrior* warrior) {
    const auto isEnemy = [&](const Warrior* unit) { return unit->Team != warrior->Team; };
    return FindLowest(
        warrior->Map(), isEnemy, [](const TargetInfo& at) { return at.Target->HP; },
        [](const TargetInfo& at) { return at.Target->ES; },
        [&](const TargetInfo& at) { return at.Target->GetEstimatedDefence(warrior->AttackType); });
}

Warriors CheckTeammateInDistance(const Warrior* warrior, int dist) {
    Warriors found;
    const auto [cx, cy] = warrior->Pos();
    FC::RectForCenterAt(cx, cy, dist, dist, [&](int x, int y) {
        Warrior* unit = As<Warrior>(warrior->Map().OccupantAt(x, y));
        if (unit && unit->Team == warrior->Team) found.push_back(unit);
    });
    return found;
}

Warriors CheckThreatenedEnemies(const Warrior* target) {
    Warriors found;
    const Cell cell = target->Pos();
    target->Map().ForeachObjs<Warrior>([&](int, int, Warrior* unit) {
        if (unit->InAttackRange(cell.X, cell.Y)) found.push_back(unit);
    });
    return found;
}

} // namespace AIUtils
} // namespace Quorin
