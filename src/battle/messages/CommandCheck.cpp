/*
 * Judges whether a team may give a battle command at this moment, and words the reason when it may
 * not. The checks build on each other: the turn comes first, then the unit, then what that unit
 * can do, and the first refusal is handed back. A command that may follow a walk first learns the
 * cell where the walk ends, then is judged with the unit put there for the moment and put back
 * afterwards. The methods are const, yet such a check does move units in the shared battle while
 * it runs, so the unit must be restored before the verdict is returned.
 */
#include "battle/messages/CommandCheck.h"

#include <fmt/format.h>

#include <functional>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "framework/collections/Spares.h"

namespace Quorin {
namespace {

using Verdict = CommandVerdict;

Verdict No(std::string reason) {
    return Verdict::No(std::move(reason));
}

} // namespace

Verdict CommandCheck::ExchangeWarroirsPosition(Cell from, Cell to) const {
    if (Begun()) return No("the deployment is over");
    const BattleMap& map = battle.Map();
    // Both cells are bounded before either is looked up below. Only the first must hold a hero of
    // the team; who stands on the second is not asked.
    if (!map.InArea(from.X, from.Y) || !map.InArea(to.X, to.Y)) return No("a cell is outside the map");
    const Warrior* moved = map.GetAt(from.X, from.Y);
    if (!moved || !Is<Hero>(moved) || moved->Team != team) return No("no hero of the team stands on the first cell");
    if (!map.IsTileRespawnForChamp(to.X, to.Y)) return No("the second cell is no start cell");
    return Verdict::Yes();
}

// With everyone prepared but RoundNum still 0, the deployment commands are still allowed and
// OnTurn still refuses.
bool CommandCheck::Begun() const {
    // The tutorial counts as deployed from the start, and begins with its first round all the same.
    return battle.AllPrepared() && battle.RoundNum > 0;
}

Verdict CommandCheck::PlayerPrepared() const {
    if (Begun()) return No("the deployment is over");
    return Verdict::Yes();
}

Verdict CommandCheck::OnTurn() const {
    if (!Begun()) return No("the battle has not begun");
    if (battle.Finished) return No("the battle is over");
    if (battle.CurrentTeam != team) return No("it is not the team's turn");
    return Verdict::Yes();
}

Verdict CommandCheck::Commands(const Warrior* unit) const {
    // A verdict converts to true for a yes, so this form, used throughout, passes the first
    // refusal on with its reason intact.
    if (Verdict turn = OnTurn(); !turn) return turn;
    // Null is refused here, so callers may pass an unknown unit, and may use the pointer freely
    // once this method has said yes.
    if (!unit || !unit->IsOnMap() || unit->IsDead()) return No("the unit is not on the map");
    if (unit->Team != team || !Is<Hero>(unit)) return No(unit->ID + " takes no commands from the team");
    return Verdict::Yes();
}

Verdict CommandCheck::ExchangeBattleCards(int g1, int n1, int g2, int n2) const {
    if (Verdict turn = OnTurn(); !turn) return turn;
    // A place past the hand's end is where a card is added.
    const auto isPlace = [this](int group, int index) {
        if (index < 0) return false;
        if (group == BattlePVE::HandGroup) return true;
        // Both limits count: with StashedNum 3 and two stashed cards, only places 0 and 1 exist;
        // with five cards, places 0 to 2.
        return group == BattlePVE::StashGroup &&
               index < std::min<int>(battle.StashedNum, std::ssize(battle.StashedCards));
    };
    if (!isPlace(g1, n1) || !isPlace(g2, n2))
        return No(fmt::format("no such card places: {},{} and {},{}", g1, n1, g2, n2));
    return Verdict::Yes();
}

Verdict CommandCheck::SortingBattleCards(const Warrior* unit) const {
    return Commands(unit);
}

Verdict CommandCheck::MayWalk(Warrior* unit) const {
    if (Verdict commands = Commands(unit); !commands) return commands;
    if (!unit->CanMove()) return No(unit->ID + " cannot move");
    return Verdict::Yes();
}

Verdict CommandCheck::Walk(Warrior* unit, const Path& walk, Cell& end) const {
    if (Verdict may = MayWalk(unit); !may) return may;
    // The list holds x and y in turn, so {3, 4, 3, 5} is two steps. Refusing an odd length keeps
    // the read of walk[i + 1] below inside the list.
    if (walk.empty() || walk.size() % 2 != 0) return No("the walk holds no whole cells");
    const auto steps = static_cast<int>(walk.size() / 2);
    // Entries are counted, not distance: with a MoveRange of 3, four entries are refused even if
    // they circle back next to the start or stay in place.
    if (steps > unit->MoveRange) return No(fmt::format("a walk of {} steps is beyond {}'s reach", steps, unit->ID));

    const BattleMap& map = unit->Map();
    const Cell start = unit->Pos();
    Cell at = start;
    for (std::size_t i = 0; i < walk.size(); i += 2) {
        const Cell next{walk[i], walk[i + 1]};
        // After the first step, which leaves the unit's cell, a step may also stay where it is: it spends a card
        // without moving, and carries nobody anywhere.
        const bool near = i == 0 ? unit->MinDist(next.X, next.Y) == 1 : Distance(at, next) <= 1;
        if (!near) return No(fmt::format("the walk jumps from ({}, {}) to ({}, {})", at.X, at.Y, next.X, next.Y));
        // Each cell on the way must let the team pass, but only the last one must also be fit to
        // stand on, which is tested after the loop.
        if (!map.WalkablePass(next.X, next.Y, unit->StandableTiles, unit->Team))
            return No(fmt::format("the walk cannot pass ({}, {})", next.X, next.Y));
        at = next;
    }
    if (at != start && !map.WalkableAt(at.X, at.Y, unit->StandableTiles))
        return No(fmt::format("the walk ends on ({}, {}), where the unit cannot stand", at.X, at.Y));
    // Written only on a yes; after a refusal the caller's cell has not been set by the walk.
    end = at;
    return Verdict::Yes();
}

// No walk and an empty walk differ: without one, only Commands is asked, so a unit that cannot
// move may still act from its cell, while an empty list goes to Walk and is refused.
Verdict CommandCheck::StandAfter(Warrior* unit, const std::optional<Path>& walk, Cell& stand) const {
    if (!walk) {
        if (Verdict commands = Commands(unit); !commands) return commands;
        stand = unit->Pos();
        return Verdict::Yes();
    }
    return Walk(unit, *walk, stand);
}

Verdict CommandCheck::MoveOnPath(Warrior* unit, const Path& walk) const {
    Cell end;
    return Walk(unit, walk, end);
}

Verdict CommandCheck::MayAttack(Warrior* unit) const {
    if (Verdict commands = Commands(unit); !commands) return commands;
    if (!unit->CanAttack()) return No(unit->ID + " cannot attack");
    return Verdict::Yes();
}

// The enemy is looked for before the reach, so an empty cell far away counts as NoEnemy, not
// OutOfReach.
CommandCheck::Miss CommandCheck::AttackMiss(const Warrior* attacker, Cell stand, Cell target) const {
    const Warrior* aimed = battle.Map().GetAt(target.X, target.Y);
    if (!aimed || aimed->Team == attacker->Team) return Miss::NoEnemy;
    if (!attacker->InAttackRange(stand.X, stand.Y, target.X, target.Y)) return Miss::OutOfReach;
    return Miss::None;
}

Verdict CommandCheck::AttackFrom(Warrior* attacker, Cell stand, Cell target) const {
    if (Verdict may = MayAttack(attacker); !may) return may;
    switch (AttackMiss(attacker, stand, target)) {
        case Miss::None: return Verdict::Yes();
        case Miss::NoEnemy: return No(fmt::format("no enemy stands on ({}, {})", target.X, target.Y));
        default: return No(fmt::format("({}, {}) is out of {}'s reach", target.X, target.Y, attacker->ID));
    }
}

// Callers hand their judge by reference (`std::cref`), which the function holds without allocating: a closure of
// its size would be allocated for every check, and the players check many commands for each one they send.
Verdict CommandCheck::Planned(Warrior* unit, const std::optional<Path>& walk, Cell stand,
                              const std::function<Verdict()>& judge) const {
    // The unit is not null here, because each caller has had a yes from StandAfter first.
    const Cell home = unit->Pos();
    // The unit's own walk waits in a lent list and the planned one is copied into that list's room, so that checking
    // a walk allocates nothing: the unit gets its own list back as it was.
    auto heldLoan = ThreadSpares<Path>().Borrow();
    Path& held = *heldLoan;
    held.swap(unit->MovingPath);
    if (walk) unit->MovingPath.assign(walk->begin(), walk->end());
    // Without a walk, or with one that returns to its start, the unit is already in place and the
    // map is left alone.
    if (stand != home) battle.MoveWarroirs(unit, stand.X, stand.Y);
    // The verdict is held in a variable so that the cell and the path can be put back, in the
    // reverse order, before it is returned.
    Verdict verdict = judge();
    if (stand != home) battle.MoveWarroirs(unit, home.X, home.Y);
    unit->MovingPath.swap(held);
    return verdict;
}

Verdict CommandCheck::Attack(Warrior* attacker, Cell target, const std::optional<Path>& walk) const {
    Cell stand;
    if (Verdict walks = StandAfter(attacker, walk, stand); !walks) return walks;
    // The closure must be a named local: std::cref keeps only a reference, which has to stay valid
    // while Planned runs. MayAttack is asked inside it, so CanAttack is answered with the walk
    // already set as the unit's path.
    const auto judge = [&] { return AttackFrom(attacker, stand, target); };
    return Planned(attacker, walk, stand, std::cref(judge));
}

Verdict CommandCheck::MayCast(Warrior* unit, const ActiveSkill* skill) const {
    if (Verdict commands = Commands(unit); !commands) return commands;
    if (!skill || skill->Owner != unit) return No(unit->ID + " has no such active skill");
    if (!unit->CanFireSkill()) return No(unit->ID + " cannot cast");
    return Verdict::Yes();
}

Verdict CommandCheck::FireActiveSkill(Warrior* owner, ActiveSkill* skill, const std::optional<Path>& walk) const {
    if (Verdict commands = Commands(owner); !commands) return commands;
    // A null skill passes this test and is refused later by MayCast.
    if (skill && Is<ISkillWithPosSel>(skill)) return No(skill->ID + " must be aimed");
    Cell stand;
    if (Verdict walks = StandAfter(owner, walk, stand); !walks) return walks;
    const auto judge = [&] { return MayCast(owner, skill); };
    return Planned(owner, walk, stand, std::cref(judge));
}

Verdict CommandCheck::FireActiveSkillAt(Warrior* owner, ActiveSkill* skill, Cell target,
                                        const std::optional<Path>& walk) const {
    if (Verdict commands = Commands(owner); !commands) return commands;
    Cell stand;
    if (Verdict walks = StandAfter(owner, walk, stand); !walks) return walks;
    const auto judge = [&] {
        // MayCast has to come first, since it refuses a null skill and the next line dereferences
        // it.
        if (Verdict may = MayCast(owner, skill); !may) return may;
        return AimFrom(owner, *skill, stand, target);
    };
    return Planned(owner, walk, stand, std::cref(judge));
}

Verdict CommandCheck::CastAtAfter(Warrior* owner, ActiveSkill* skill, const std::optional<Path>& walk) const {
    if (Verdict commands = Commands(owner); !commands) return commands;
    if (skill && !Is<ISkillWithPosSel>(skill)) return No(skill->ID + " is not aimed");
    Cell stand;
    if (Verdict walks = StandAfter(owner, walk, stand); !walks) return walks;
    // Nothing is aimed here, so a yes covers everything but the target; the caller still has to
    // ask AimFrom for each cell.
    const auto judge = [&] { return MayCast(owner, skill); };
    return Planned(owner, walk, stand, std::cref(judge));
}

// A pointer is null when the skill lacks that interface, and AimMiss then skips the test. The
// pointers lead into the skill, so this must not outlive it.
CommandCheck::AimTests::AimTests(const ActiveSkill& skill)
    : Aimed(Is<ISkillWithPosSel>(&skill)),
      Ranged(As<ISkillWithRange>(&skill)),
      ByTarget(As<ISkillWithTargetFilter>(&skill)),
      ByTile(As<ISkillWithTileFiter>(&skill)) {}

CommandCheck::Miss CommandCheck::AimMiss(Warrior* owner, const AimTests& tests, Cell stand, Cell target) const {
    if (!tests.Aimed) return Miss::NotAimed;
    BattleMap& map = battle.Map();
    if (!map.InArea(target.X, target.Y)) return Miss::OffMap;
    if (tests.Ranged && !owner->InAttackRange(stand.X, stand.Y, target.X, target.Y, nullptr, &tests.Ranged->Range))
        return Miss::OutOfReach;

    // When Planned is already running, the owner stands on the cell and home equals stand, so
    // nothing moves. Asked directly, this method moves the owner there and back itself.
    const Cell home = owner->Pos();
    if (stand != home) battle.MoveWarroirs(owner, stand.X, stand.Y);
    // Both filters must run between the two moves. A filter that the skill lacks accepts, so a
    // skill with only a tile filter is decided by the tile alone.
    const bool accepted =
        (!tests.ByTarget || tests.ByTarget->TargetFilter(map.GetAt<BattleMapObj>(target.X, target.Y))) &&
        (!tests.ByTile || tests.ByTile->TileFilter(target.X, target.Y, map.Tiles(target.X, target.Y)));
    if (stand != home) battle.MoveWarroirs(owner, home.X, home.Y);
    return accepted ? Miss::None : Miss::Refused;
}

Verdict CommandCheck::AimFrom(Warrior* owner, const ActiveSkill& skill, Cell stand, Cell target) const {
    switch (AimMiss(owner, AimTests(skill), stand, target)) {
        case Miss::None: return Verdict::Yes();
        case Miss::NotAimed: return No(skill.ID + " is not aimed");
        case Miss::OffMap: return No(fmt::format("({}, {}) is outside the map", target.X, target.Y));
        case Miss::OutOfReach: return No(fmt::format("({}, {}) is out of {}'s reach", target.X, target.Y, skill.ID));
        default: return No(fmt::format("{} cannot be aimed at ({}, {})", skill.ID, target.X, target.Y));
    }
}

void CommandCheck::AttacksAfter(Warrior* attacker, std::span<const Cell> targets, const std::optional<Path>& walk,
                                std::vector<Cell>& allowed) const {
    // Cleared before anything can refuse, so every early return leaves an empty list. The targets
    // must not be a view of this same list.
    allowed.clear();
    Cell stand;
    if (targets.empty() || !StandAfter(attacker, walk, stand)) return;
    const auto judge = [&] {
        // Asked once for all targets, as it does not depend on the cell.
        if (Verdict may = MayAttack(attacker); !may) return may;
        for (const Cell target : targets) {
            if (AttackMiss(attacker, stand, target) == Miss::None) allowed.push_back(target);
        }
        return Verdict::Yes();
    };
    // The verdict is dropped because the answer is the list: a refusal by MayAttack leaves it
    // empty.
    Planned(attacker, walk, stand, std::cref(judge));
}

Verdict CommandCheck::Idle(const Warrior* unit) const {
    if (Verdict commands = Commands(unit); !commands) return commands;
    if (unit->ActionDone) return No(unit->ID + " has acted");
    return Verdict::Yes();
}

Verdict CommandCheck::UseItem2(const ItemOnMap* item, const Warrior* target, Cell cell) const {
    // No unit is named as the user of an item, so only the turn is checked, not Commands.
    if (Verdict turn = OnTurn(); !turn) return turn;
    BattleMap& map = battle.Map();
    if (!map.InArea(cell.X, cell.Y)) return No(fmt::format("({}, {}) is outside the map", cell.X, cell.Y));
    // The rules report the use of a missing item as cancelled.
    if (!item) return Verdict::Yes();
    // A null target therefore demands that GetAt finds nobody on the cell, and a named one must be
    // the very unit standing there.
    if (map.GetAt(cell.X, cell.Y) != target)
        return No(fmt::format("the item is not thrown at whoever stands on ({}, {})", cell.X, cell.Y));
    // Off the ground, an item passes only if it is thrown at a unit and is of the OnlyOnce kind;
    // on the ground neither is needed.
    if (!Matches(map.Tiles(cell.X, cell.Y), TileType::Ground) && (!target || !item->OnlyOnce()))
        return No(fmt::format("the item cannot lie on ({}, {})", cell.X, cell.Y));
    // Unlike a cast, an item has its cost judged here, after the yes for a missing item, which is
    // never asked to pay.
    if (!battle.EnoughCardUsage()) return No("the card usage does not pay for an item");
    return Verdict::Yes();
}

} // namespace Quorin
