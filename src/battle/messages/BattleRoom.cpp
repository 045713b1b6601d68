/*
 * Carries out battle messages: one fallback handler looks up the operation's name in a table,
 * wraps the payload in a `Reading`, and calls the function found. Each function reads its fields
 * in the order in which the sender wrote them, asks the `CommandCheck` for a verdict, and only
 * then changes the battle. A field that names no unit or skill, or a verdict of no, refuses the
 * message and leaves the battle as it was. Attacks and skills may carry a walk, which is made
 * after the check and before the action.
 */
#include "battle/messages/BattleRoom.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "battle/map/ItemOnMap.h"
#include "battle/messages/CommandCheck.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "framework/PlayerOpLog.h"
#include "framework/bytes/IReadableBuffer.h"
#include "framework/collections/Spares.h"

namespace Quorin {
namespace {

// The loop reads in index order, so a payload of 3, 4, 5, 6 unpacked as fx, fy, tx, ty gives from
// (3, 4) to (5, 6).
template <std::size_t Count>
std::array<int, Count> ReadInts(IReadableBuffer& data) {
    std::array<int, Count> values{};
    for (int& value : values) value = data.ReadInt();
    return values;
}

} // namespace

// What one message needs while it is handled; made anew for each and gone when its handler
// returns. `Unit`, `Skill` and `Walk` each move the reader on, so they must be called once and in
// the payload's order.
struct BattlePVERoom::Reading {
    BattlePVE& Battle;
    IReadableBuffer& Data;
    IBtMsgProvider& Provider;
    CommandCheck Check;

    /// False, and the message refused, unless the verdict is yes.
    bool Allows(const CommandVerdict& verdict) {
        // A refused command is left out of the record, so a handler has to ask this before it
        // changes anything, or an undo would play a different battle.
        if (!verdict) Provider.Refuse(verdict.Reason());
        return static_cast<bool>(verdict);
    }

    /// Null, and the message refused, when no unit on the map has the number read.
    Warrior* Unit() {
        const int id = Data.ReadInt();
        auto* unit = Battle.Map().GetByID<Warrior>(id);
        if (!unit) Provider.Refuse(fmt::format("no unit on the map has the number {}", id));
        return unit;
    }

    // The owner must not be null: callers test the result of `Unit` first. The skill is looked up
    // among this owner's own, so another unit's skill ID is refused.
    ActiveSkill* Skill(const Warrior* owner) {
        const std::string id = Data.ReadStringOrEmpty();
        ActiveSkill* skill = owner->GetActiveSkillByID(id);
        if (!skill) Provider.Refuse(owner->ID + " has no active skill " + id);
        return skill;
    }

    /// The flag and, if it is set, the path that follows.
    std::optional<Path> Walk() {
        // The path is written only after a set flag, so nothing more may be read when it is false.
        // No walk and an empty path are different results: only the second makes `MoveFirst` move
        // the unit.
        if (!Data.ReadBool()) return std::nullopt;
        return Data.ReadIntArrOrEmpty();
    }
};

Path BattleRoom::FindPath(int fx, int fy, int tx, int ty, int radius, TileType tileMask, int team) const {
    return battle.Map().FindPath(fx, fy, tx, ty, radius, tileMask, team);
}

BattlePVERoom::BattlePVERoom(BattlePVE& battle) : BattleRoom(battle) {}

BattlePVE& BattlePVERoom::Battle() const {
    return BattleRoom::Battle().PVE();
}

// The handler keeps `this` and the address of `bmp`, so both must live as long as it can be
// called.
void BattlePVERoom::RegisterBattleMessageHandlers(IBtMsgProvider& bmp) {
    // One handler for every operation, holding no more than the room and the provider, so that a battle's room adds
    // one handler and allocates nothing; the table it looks in is made once for all battles.
    bmp.OnOtherMsgs([this, &bmp](std::string_view op, int team, IReadableBuffer& data) {
        // Looked up before anything is read: false tells the provider that the operation is
        // unknown, while a known one gives true even when it is refused.
        const Handle handle = HandlerOf(op);
        if (!handle) return false;
        Reading in{Battle(), data, bmp, CommandCheck(Battle(), team)};
        handle(*this, in);
        return true;
    });
}

// The entries capture nothing, which lets them be plain functions in a constant table; the room
// and the message come as arguments. A new operation needs an entry here, or its messages count as
// unknown.
BattlePVERoom::Handle BattlePVERoom::HandlerOf(std::string_view op) {
    // A few names, looked through in turn, the most frequent first: cheaper than hashing the name of every message.
    static constexpr std::pair<std::string_view, Handle> handlers[]{
        {BattleOp::MoveOnPath, [](BattlePVERoom& room, Reading& in) { room.OnMoveOnPath(in); }},
        {BattleOp::ActionDone,
         [](BattlePVERoom& room, Reading& in) {
             if (in.Allows(in.Check.ActionDone())) room.Battle().ActionDone(in.Check.Team());
         }},
        {BattleOp::Idle, [](BattlePVERoom& room, Reading& in) { room.OnIdle(in); }},
        {BattleOp::Attack, [](BattlePVERoom& room, Reading& in) { room.OnAttack(in); }},
        {BattleOp::FireActiveSkillAt, [](BattlePVERoom& room, Reading& in) { room.OnFireActiveSkillAt(in); }},
        {BattleOp::ExchangeBattleCards,
         [](BattlePVERoom& room, Reading& in) {
             const auto [g1, n1, g2, n2] = ReadInts<4>(in.Data);
             if (in.Allows(in.Check.ExchangeBattleCards(g1, n1, g2, n2)))
                 room.Battle().ExchangeBattleCards(g1, n1, g2, n2);
         }},
        {BattleOp::ExchangeWarroirsPosition,
         [](BattlePVERoom& room, Reading& in) {
             const auto [fx, fy, tx, ty] = ReadInts<4>(in.Data);
             if (in.Allows(in.Check.ExchangeWarroirsPosition({fx, fy}, {tx, ty})))
                 room.Battle().ExchangeWarroirsPosition(fx, fy, tx, ty);
         }},
        {BattleOp::PlayerPrepared,
         [](BattlePVERoom& room, Reading& in) {
             if (in.Allows(in.Check.PlayerPrepared())) room.Battle().PlayerPrepared(in.Check.Team());
         }},
        {BattleOp::PlayerCancel,
         [](BattlePVERoom& room, Reading& in) {
             // A permitted cancel that comes when all are prepared does nothing, and is not
             // refused either.
             if (in.Allows(in.Check.PlayerCancel()) && !room.Battle().AllPrepared())
                 room.Battle().PlayerCanceled(in.Check.Team());
         }},
        {BattleOp::FireActiveSkill, [](BattlePVERoom& room, Reading& in) { room.OnFireActiveSkill(in); }},
        {BattleOp::UseItem2, [](BattlePVERoom& room, Reading& in) { room.OnUseItem2(in); }},
        {BattleOp::SortingBattleCards, [](BattlePVERoom& room, Reading& in) { room.OnSortingBattleCards(in); }},
        {BattleOp::Surrender,
         [](BattlePVERoom& room, Reading& in) {
             if (in.Allows(in.Check.Surrender())) room.Battle().KillAll(in.Check.Team());
         }},
        {BattleOp::PlayerWin,
         [](BattlePVERoom& room, Reading& in) {
             // The winner's opponents are killed: a message from `Teams::Player` kills
             // `Teams::Enemy`, and one from any other team kills `Teams::Player`.
             if (in.Allows(in.Check.PlayerWin()))
                 room.Battle().KillAll(in.Check.Team() == Teams::Player ? Teams::Enemy : Teams::Player);
         }},
        {BattleOp::Restart,
         [](BattlePVERoom& room, Reading& in) {
             if (in.Allows(in.Check.Restart())) room.Battle().Restart();
         }},
        {BattleOp::TimeBackEnd,
         [](BattlePVERoom& room, Reading& in) {
             if (in.Allows(in.Check.TimeBackEnd())) room.Battle().TimeBackEnd();
         }},
    };
    for (const auto& [name, handle] : handlers) {
        if (name == op) return handle;
    }
    return nullptr;
}

void BattlePVERoom::OnMoveOnPath(Reading& in) {
    Warrior* unit = in.Unit();
    if (!unit) return;
    // Read into a lent list, and copied into the unit's path, whose room is kept from walk to walk.
    auto walk = ThreadSpares<Path>().Borrow();
    in.Data.ReadIntArrOrEmpty(*walk);
    // The path is checked while still in the borrowed list, so a refusal leaves the unit's
    // `MovingPath` as it was.
    if (!in.Allows(in.Check.MoveOnPath(unit, *walk))) return;
    unit->MovingPath.assign(walk->begin(), walk->end());
    Battle().CompleteMoveOnPath(unit);
}

void BattlePVERoom::OnAttack(Reading& in) {
    Warrior* attacker = in.Unit();
    if (!attacker) return;
    const auto [x, y] = ReadInts<2>(in.Data);
    const std::optional<Path> walk = in.Walk();
    if (!in.Allows(in.Check.Attack(attacker, {x, y}, walk))) return;
    // The target is the unit that the player saw there, whatever the walk does to it.
    Warrior* target = Battle().Map().GetAt(x, y);
    // Moves only after the check has seen the attacker at its starting place together with the
    // walk, and after the target has been looked up.
    MoveFirst(attacker, walk);
    Battle().Attack(attacker, target, x, y);
    Battle().FinishAttack(attacker);
}

void BattlePVERoom::OnFireActiveSkill(Reading& in) {
    Warrior* owner = in.Unit();
    // A missing unit or skill has already been refused by `Unit` or `Skill`, so returning is
    // enough; a second refusal is not needed.
    ActiveSkill* skill = owner ? in.Skill(owner) : nullptr;
    if (!skill) return;
    const std::optional<Path> walk = in.Walk();
    if (!in.Allows(in.Check.FireActiveSkill(owner, skill, walk))) return;
    // The battle is told whether a walk came first, which it could not learn from the skill alone.
    const bool moved = MoveFirst(owner, walk);
    Battle().FireSkill(owner, skill, moved);
}

void BattlePVERoom::OnFireActiveSkillAt(Reading& in) {
    Warrior* owner = in.Unit();
    ActiveSkill* skill = owner ? in.Skill(owner) : nullptr;
    if (!skill) return;
    // The cell stands between the skill's ID and the walk flag, as the sender writes it; reading
    // the walk first would take part of x for the flag.
    const auto [x, y] = ReadInts<2>(in.Data);
    const std::optional<Path> walk = in.Walk();
    if (!in.Allows(in.Check.FireActiveSkillAt(owner, skill, {x, y}, walk))) return;
    const bool moved = MoveFirst(owner, walk);
    Battle().FireSkillAt(owner, skill, x, y, moved);
}

void BattlePVERoom::OnIdle(Reading& in) {
    Warrior* unit = in.Unit();
    // The null test comes first, so the check is given a unit that exists.
    if (unit && in.Allows(in.Check.Idle(unit))) Battle().SetWarriorActionDoneState(unit, true);
}

void BattlePVERoom::OnSortingBattleCards(Reading& in) {
    Warrior* unit = in.Unit();
    if (unit && in.Allows(in.Check.SortingBattleCards(unit))) Battle().SortBattleCard(unit);
}

void BattlePVERoom::OnUseItem2(Reading& in) {
    // All four numbers are read before any lookup. The sender writes -1 for no target: 7, -1, 3, 4
    // is item 7 to the cell (3, 4).
    const auto [itemID, targetID, x, y] = ReadInts<4>(in.Data);
    auto* item = Battle().Map().GetByID<ItemOnMap>(itemID);
    auto* target = Battle().Map().GetByID<Warrior>(targetID);
    // A negative number stands for no target.
    if (targetID >= 0 && !target)
        return in.Provider.Refuse(fmt::format("no unit on the map has the number {}", targetID));
    // An item that was not found is not refused above but passed on as null, so the verdict has to
    // cover it.
    if (!in.Allows(in.Check.UseItem2(item, target, {x, y}))) return;
    // Logged after the check and before the effect, so refused uses leave no line here, and the
    // line shows the IDs as they were sent.
    PlayerOpLog::AddLog(fmt::format("UseItem2 item {} itemID {} to targetID {} at {} {}", item ? item->ID : "null",
                                    itemID, targetID, x, y));
    Battle().UseItem2(item, target, x, y);
}

// Gives whether a walk was made. A present path replaces the unit's `MovingPath` and is walked
// even if it is empty; without one, the old path stays and the unit is not moved.
bool BattlePVERoom::MoveFirst(Warrior* unit, const std::optional<Path>& walk) {
    if (!walk) return false;
    unit->MovingPath = *walk;
    Battle().MoveOnPath(unit);
    return true;
}

} // namespace Quorin
