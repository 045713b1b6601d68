/*
 * Turns a test's operations into input for the battle. Heroes of the player's side act through
 * room messages, which the replay receives again; other units act by direct calls of the rules,
 * made on both sides through Arrange. Act makes that choice and handles the path, and Move,
 * Attack, Cast and CastAt give it one closure for each way. Operations that act on the battle call
 * Begin first, so a test need not start the turn itself.
 */
#include <sstream>

#include "framework/Assert.h"
#include "support/battle/SkirmishState.h"

namespace Quorin {
namespace {

// Cells become a flat list of coordinates: (2,1), (2,2) gives 2, 1, 2, 2.
Path Flatten(const Route& route) {
    Path path;
    for (const Cell cell : route) path.insert(path.end(), {cell.X, cell.Y});
    return path;
}

std::string Names(const BattleCards& cards) {
    std::string names;
    for (const BattleCard* card : cards) names.append(names.empty() ? "" : " ").append(card ? card->Name : "-");
    return names;
}

ActiveSkill* SkillOf(const Warrior* caster, std::string_view id) {
    ActiveSkill* skill = id.empty() ? caster->GetDefaultActiveSkill() : caster->GetActiveSkillByID(id);
    FC::Assert(skill, [&] { return fmt::format("{} has no active skill {}", caster->ID, id); });
    return skill;
}

/// The cell that a player would aim at: for a boss, the nearest of its body that no part covers.
Cell AimAt(const Warrior* target, const Warrior* from, const Route& route) {
    // Distance counts from where the walk ends, since the blow falls after it.
    const Cell stand = route.empty() ? from->Pos() : route.back();
    std::optional<Cell> aim;
    target->Map().ForeachObjs<Warrior>([&](int x, int y, const Warrior* unit) {
        // Skips cells where the map's own lookup gives another object, such as a boss part lying
        // over the body.
        if (unit != target || target->Map().GetAt(x, y) != target) return;
        // On a tie the cell met first stays, so the choice depends only on the map's order.
        if (!aim || Distance(stand, {x, y}) < Distance(stand, *aim)) aim = Cell{x, y};
    });
    FC::Assert(aim.has_value(), [&] { return target->ID + " is not on the map"; });
    return *aim;
}

} // namespace

void Skirmish::SetHand(std::string_view cards) {
    Begin();
    Arrange([&] {
        Battle().AvailableCards.clear();
        std::istringstream names{std::string(cards)};
        // Each side creates its cards with its own factory. Any amount of blanks separates the
        // names, and an empty string leaves an empty hand.
        for (std::string name; names >> name;) Battle().AvailableCards.push_back(Battle().BCF->Create(name));
        Battle().ResetMoveRange();
    });
}

void Skirmish::SetEnergy(int energy) {
    Begin();
    // Set on the played battle alone; MirrorFields carries it over at the next step.
    Battle().Energy = energy;
}

Buff* Skirmish::Give(Unit unit, std::string_view buffID, Unit by) {
    Begin();
    Arrange([&] { Battle().GiveBuff(buffID, unit, by); });
    return unit->GetBuffByID(buffID);
}

void Skirmish::Ready(Unit unit) {
    Begin();
    Arrange([&] { Battle().SetWarriorActionDoneState(unit, false); });
}

Route Skirmish::Spending(Unit unit, std::string_view cards) {
    // The route gets one cell per card. With three cards, a unit at (2,1) and a free cell (2,2),
    // it is (2,2), (2,2), (2,1); with one card it is just (2,2). An empty hand gives an empty
    // route.
    SetHand(cards);
    const std::size_t steps = Battle().AvailableCards.size();
    const std::vector<Cell> free = unit->GetAroundVacancy(1);
    // The rules look only at a path's first cell and its last.
    Route route(steps, free.empty() ? Cell{unit->Pos().X + 1, unit->Pos().Y} : free.front());
    if (steps > 1) route.back() = unit->Pos();
    return route;
}

WalkEstimate Skirmish::Forecast(Unit unit, const Route& route) {
    Begin();
    return Battle().EstimateWalk(unit, Flatten(route));
}

void Skirmish::Act(Unit unit, const Route& route, const std::function<void(BattlePVERoomClient&)>& command,
                   const std::function<void()>& byRules) {
    Begin();
    FC::Assert(!Battle().Finished, "the battle is over");
    // Being a hero is not enough: one on another team acts by the rules, like any other unit.
    if (Is<Hero>(unit) && unit->Team == Teams::Player) {
        Send([&](BattlePVERoomClient& room) {
            // Only the message may carry the path, as it does in a replay.
            const Path walked = std::exchange(unit->MovingPath, Flatten(route));
            command(room);
            // Put back before Send steps the battle, so the rules find the path in the message and
            // not already on the unit.
            unit->MovingPath = walked;
        });
        return;
    }
    Arrange([&] {
        if (!route.empty()) {
            // Without messages the walk is a call of its own and must come before the action.
            unit->MovingPath = Flatten(route);
            Battle().MoveOnPath(unit);
        }
        byRules();
    });
}

void Skirmish::Move(Unit unit, const Route& route) {
    // By the rules nothing is left to do, since Act has already made the walk.
    Act(
        unit, route, [&](auto& room) { room.DoMoveOnPath(unit); }, [] {});
}

void Skirmish::Attack(Unit attacker, Unit target, const Route& route) {
    // Worked out once, before anyone moves, so both sides aim at the same cell.
    const Cell aim = AimAt(target, attacker, route);
    Act(
        attacker, route, [&](auto& room) { room.DoAttack(attacker, aim.X, aim.Y, !route.empty()); },
        [&] { Battle().Attack(attacker, target, aim.X, aim.Y); });
}

void Skirmish::Cast(Unit caster, const Route& route, std::string_view skillID) {
    // The skill is looked up inside each closure, because the caster of each side has its own
    // skill object.
    Act(
        caster, route, [&](auto& room) { room.FireActiveSkill(SkillOf(caster, skillID), !route.empty()); },
        [&] { Battle().FireSkill(caster, SkillOf(caster, skillID)); });
}

void Skirmish::CastAt(Unit caster, Cell cell, const Route& route, std::string_view skillID) {
    Act(
        caster, route,
        [&](auto& room) { room.FireActiveSkillAt(SkillOf(caster, skillID), cell.X, cell.Y, !route.empty()); },
        [&] { Battle().FireSkillAt(caster, SkillOf(caster, skillID), cell.X, cell.Y); });
}

void Skirmish::CastAt(Unit caster, Unit target, const Route& route, std::string_view skillID) {
    CastAt(caster, AimAt(target, caster, route), route, skillID);
}

void Skirmish::Idle(Unit unit) {
    Begin();
    Send([&](auto& room) { room.DoIdle(unit); });
}

void Skirmish::Exchange(int g1, int n1, int g2, int n2) {
    Begin();
    Send([&](auto& room) { room.DoExchangeBattleCards(g1, n1, g2, n2); });
}

void Skirmish::UseItem(Actor<ItemOnMap> item, Unit target) {
    Begin();
    Send([&](auto& room) { room.UseItem2(item, target, target->Pos().X, target->Pos().Y); });
}

void Skirmish::EndTurn(int times) {
    Begin();
    // Each turn is a step of its own, so a divergence shows at the turn where it arises. With 0
    // times, only Begin takes effect.
    for (int turn = 0; turn < times; ++turn) Send([](auto& room) { room.ActionDone(); });
}

std::string Skirmish::Hand() {
    return Names(Battle().AvailableCards);
}

std::string Skirmish::Stash() {
    return Names(Battle().StashedCards);
}

} // namespace Quorin
