/*
 * Plays the turn of a unit that has no player: it picks a target, walks to a cell it can strike
 * from, and attacks through the battle's rules. The two general behaviours give way to a taunter
 * first; the robots choose between those two and then pay with their own health. The unit and the
 * map hold the state, so a check is repeated where a walk or an attack may have changed the
 * answer.
 */
#include "battle/ai/Behaviours.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "battle/ai/Positioning.h"
#include "battle/rules/Battle.h"
#include "battle/units/Hero.h"
#include "battle/units/WarriorEx.h"
#include "framework/collections/Spares.h"
#include "framework/routines/Routine.h"

namespace Quorin::AIUtils {
namespace {

/// In percent of a robot's maximum health.
constexpr int WearPerTurn = 40;
constexpr int WearPerFastAttack = 50;

void Strike(Warrior* unit, const TargetInfo& target, const FlagSet& flags) {
    unit->Battle().Attack(unit, target.Target, target.TarX, target.TarY, nullptr, std::nullopt, flags);
}

/// The last rune of its maker lets a robot strike anywhere.
auto RobotAction(const Warrior* robot) {
    // Without a `Hero` as its summoner, or with the fourth rune slot empty, the robot falls back
    // to the common behaviour.
    const Hero* maker = As<Hero>(robot->Summoner);
    return maker && maker->Runes()[3] ? NpcAtkLowHpWithOutRange : NormalNpcMonster;
}

void Wear(Warrior* robot, int percent) {
    // The division drops the fraction before the sign is applied: a `MaxHP` of 99 at 50 percent
    // costs 49.
    if (!robot->IsDead()) robot->Battle().ForceAddHP(robot, -(robot->MaxHP * percent / 100));
}

/// Where to strike the target from. A target listed once, as one of a single cell always is, has the one cell found
/// for it, which is all the rules of position would have to choose from.
Cell StandFor(const Warrior* unit, std::span<const Reachable> reachable, const Warrior* target) {
    // The target must be in the list at least once, as the first match is used without asking
    // whether there is one.
    const auto isTarget = [&](const Reachable& entry) { return entry.Candidate.Target == target; };
    const auto first = std::ranges::find_if(reachable, isTarget);
    if (std::find_if(std::next(first), reachable.end(), isTarget) == reachable.end()) return first->Stand;
    return CheckoutAttackingPosition(unit, GetPosListWithTargetReachable(reachable, target));
}

} // namespace

void NormalNpcMonster(WarriorAI& ai, const AfterAIAttack& afterAttack, const FlagSet& flags) {
    Warrior* unit = ai.Owner;
    // A taunted unit's turn ends here, and that attack gets neither `flags` nor `afterAttack`.
    if (TauntedAI(ai) || unit->IsDead() || unit->ActionDone) return;

    // Lent, since every enemy asks at every turn.
    auto reachableLoan = ThreadSpares<std::vector<Reachable>>().Borrow();
    auto candidates = ThreadSpares<Targets>().Borrow();
    const std::vector<Reachable>& reachable = *reachableLoan;
    FindTargetsReachable(unit, *reachableLoan);
    for (const Reachable& entry : reachable) candidates->push_back(entry.Candidate);
    const std::optional<TargetInfo> target = FindPriorTarget(unit, *candidates);
    if (!target) {
        if (const Warrior* nearest = FindTheNearestEnemy(unit)) ForwardToPosCanAttack(unit, nearest);
        return;
    }

    const Cell stand = StandFor(unit, reachable, target->Target);
    if (unit->CanMove()) Forward2Cell(unit, stand);
    if (!unit->CanAttack()) return;
    Strike(unit, *target, flags);
    if (afterAttack) afterAttack(unit);
}

void NpcAtkLowHpWithOutRange(WarriorAI& ai, const AfterAIAttack& afterAttack, const FlagSet& flags) {
    Warrior* unit = ai.Owner;
    if (TauntedAI(ai) || unit->IsDead() || unit->ActionDone) return;

    const auto isWeaker = [](const Warrior* kept, const Warrior* candidate) { return candidate->HP < kept->HP; };
    if (Warrior* target = ArrEx::MinMax(unit->GetAllEnemies(), isWeaker)) {
        // The caller's flags are added to the range flag, so that an extra attack is still marked
        // as one.
        FlagSet atAnyRange{Flag::IgnoreAttackRange};
        for (const Flag flag : flags) atAnyRange.Add(flag);
        Strike(unit, target->AsTarget(), atAnyRange);
    }
    if (afterAttack) afterAttack(unit);
}

bool TauntedAI(WarriorAI& ai) {
    Warrior* taunter = WarriorEx::TauntBy(ai.Owner);
    // A taunter that has escaped is alive, but nowhere to be chased.
    if (!taunter || !taunter->IsOnMap()) return false;
    ForwardAndAttack(ai, taunter->AsTarget());
    return true;
}

void ForwardAndAttack(WarriorAI& ai, const TargetInfo& target, const AfterAIAttack& afterAttack) {
    Warrior* unit = ai.Owner;
    const auto inRange = [&] { return unit->InAttackRange(target.TarX, target.TarY); };
    // A unit already in range keeps its cell. After a walk the range is asked again, since the
    // path may stop short of a cell to strike from.
    if (!inRange() && unit->MoveRange > 0 && unit->CanMove()) ForwardToPosCanAttack(unit, target.Target);
    if (!inRange() || !unit->CanAttack()) return;
    Strike(unit, target, {});
    if (afterAttack) afterAttack(unit);
}

void Forward2NearestTargetAndAttack(WarriorAI& ai, const AfterAIAttack& afterAttack) {
    const std::optional<TargetInfo> nearest = ai.Owner->Map().FindNearestTarget(ai.Owner);
    if (nearest && !ai.Owner->ActionDone) ForwardAndAttack(ai, *nearest, afterAttack);
}

void EMP616(WarriorAI& ai) {
    if (ai.Owner->IsDead()) return;
    // The choice is a function pointer, which carries no default arguments, so all three are
    // given.
    RobotAction(ai.Owner)(ai, nullptr, {});
    Wear(ai.Owner, WearPerTurn);
}

void FastEMP616(WarriorAI& ai) {
    Warrior* robot = ai.Owner;
    if (robot->IsDead()) return;

    const auto act = [&, action = RobotAction(robot)](const FlagSet& flags) {
        action(
            ai, [](Warrior* attacker) { Wear(attacker, WearPerFastAttack); }, flags);
    };
    act({});
    // Both behaviours return at once while `ActionDone` is set, so it is cleared for the second
    // attack.
    robot->Battle().SetWarriorActionDoneState(robot, false);
    act({Flag::ExtraAttack});
    // With a `MaxHP` of 200, each action that reaches its callback costs 100, and the turn 80
    // more.
    Wear(robot, WearPerTurn);
}

void AddHpRoundly(WarriorAI& ai, const std::function<int(Warrior*)>& calcDhp) {
    if (!ai.Owner->IsDead()) ai.Owner->Battle().AddHP(ai.Owner, calcDhp(ai.Owner));
}

Routine Dumb(WarriorAI&) {
    co_yield NextTick;
}

} // namespace Quorin::AIUtils
