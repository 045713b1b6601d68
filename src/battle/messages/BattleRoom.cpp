#include "battle/messages/BattleRoom.h"

#include <fmt/format.h>

#include <array>

#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "framework/Assert.h"
#include "framework/PlayerOpLog.h"
#include "framework/bytes/IReadableBuffer.h"

namespace Quorin {
namespace {

template <std::size_t Count>
std::array<int, Count> ReadInts(IReadableBuffer& data) {
    std::array<int, Count> values{};
    for (int& value : values) value = data.ReadInt();
    return values;
}

} // namespace

Path BattleRoom::FindPath(int fx, int fy, int tx, int ty, int radius, TileType tileMask, int team) const {
    return battle.Map().FindPath(fx, fy, tx, ty, radius, tileMask, team);
}

BattlePVERoom::BattlePVERoom(BattlePVE& battle) : BattleRoom(battle) {}

BattlePVE& BattlePVERoom::Battle() const {
    return BattleRoom::Battle().PVE();
}

void BattlePVERoom::RegisterBattleMessageHandlers(IBtMsgProvider& bmp) {
    using Data = IReadableBuffer&;
    bmp.OnMsg(BattleOp::ExchangeBattleCards, [this](int, Data data) {
        const auto [g1, n1, g2, n2] = ReadInts<4>(data);
        Battle().ExchangeBattleCards(g1, n1, g2, n2);
    });
    bmp.OnMsg(BattleOp::ExchangeWarroirsPosition, [this](int, Data data) {
        const auto [fx, fy, tx, ty] = ReadInts<4>(data);
        Battle().ExchangeWarroirsPosition(fx, fy, tx, ty);
    });
    bmp.OnMsg(BattleOp::PlayerPrepared, [this](int team, Data) { Battle().PlayerPrepared(team); });
    bmp.OnMsg(BattleOp::PlayerCancel, [this](int team, Data) {
        if (!Battle().AllPrepared()) Battle().PlayerCanceled(team);
    });
    bmp.OnMsg(BattleOp::MoveOnPath, [this](int, Data data) { OnMoveOnPath(data); });
    bmp.OnMsg(BattleOp::ActionDone, [this](int team, Data) { Battle().ActionDone(team); });
    bmp.OnMsg(BattleOp::Attack, [this](int, Data data) { OnAttack(data); });
    bmp.OnMsg(BattleOp::FireActiveSkill, [this](int, Data data) { OnFireActiveSkill(data); });
    bmp.OnMsg(BattleOp::FireActiveSkillAt, [this](int, Data data) { OnFireActiveSkillAt(data); });
    bmp.OnMsg(BattleOp::Idle, [this](int, Data data) { Battle().SetWarriorActionDoneState(ReadUnit(data), true); });
    bmp.OnMsg(BattleOp::UseItem2, [this](int, Data data) { OnUseItem2(data); });
    bmp.OnMsg(BattleOp::SortingBattleCards, [this](int, Data data) { Battle().SortBattleCard(ReadUnit(data)); });
    bmp.OnMsg(BattleOp::Surrender, [this](int team, Data) { Battle().KillAll(team); });
    bmp.OnMsg(BattleOp::PlayerWin,
              [this](int team, Data) { Battle().KillAll(team == Teams::Player ? Teams::Enemy : Teams::Player); });
    bmp.OnMsg(BattleOp::Restart, [this](int, Data) { Battle().Restart(); });
    bmp.OnMsg(BattleOp::TimeBackEnd, [this](int, Data) { Battle().TimeBackEnd(); });
}

void BattlePVERoom::OnMoveOnPath(IReadableBuffer& data) {
    Warrior* unit = ReadUnit(data);
    unit->MovingPath = data.ReadIntArrOrEmpty();
    Battle().CompleteMoveOnPath(unit);
}

void BattlePVERoom::OnAttack(IReadableBuffer& data) {
    Warrior* attacker = ReadUnit(data);
    const auto [x, y] = ReadInts<2>(data);
    // The target is the unit that the player saw there, whatever the walk does to it.
    Warrior* target = Battle().Map().GetAt(x, y);
    MoveFirst(data, attacker);
    if (Is<Hero>(attacker)) Battle().Attack(attacker, target, x, y);
    Battle().FinishAttack(attacker);
}

void BattlePVERoom::OnFireActiveSkill(IReadableBuffer& data) {
    Warrior* owner = ReadUnit(data);
    ActiveSkill* skill = ReadSkill(data, owner);
    const bool moved = MoveFirst(data, owner);
    Battle().FireSkill(owner, skill, moved);
}

void BattlePVERoom::OnFireActiveSkillAt(IReadableBuffer& data) {
    Warrior* owner = ReadUnit(data);
    ActiveSkill* skill = ReadSkill(data, owner);
    const auto [x, y] = ReadInts<2>(data);
    const bool moved = MoveFirst(data, owner);
    Battle().FireSkillAt(owner, skill, x, y, moved);
}

void BattlePVERoom::OnUseItem2(IReadableBuffer& data) {
    const auto [itemID, targetID, x, y] = ReadInts<4>(data);
    auto* item = Battle().Map().GetByID<ItemOnMap>(itemID);
    auto* target = Battle().Map().GetByID<Warrior>(targetID);
    PlayerOpLog::AddLog(fmt::format("UseItem2 item {} itemID {} to targetID {} at {} {}", item ? item->ID : "null",
                                    itemID, targetID, x, y));
    Battle().UseItem2(item, target, x, y);
}

Warrior* BattlePVERoom::ReadUnit(IReadableBuffer& data) const {
    const int id = data.ReadInt();
    auto* unit = Battle().Map().GetByID<Warrior>(id);
    FC::Assert(unit, [id] { return fmt::format("no unit on the map has the number {}", id); });
    return unit;
}

ActiveSkill* BattlePVERoom::ReadSkill(IReadableBuffer& data, const Warrior* owner) const {
    const std::string id = data.ReadStringOrEmpty();
    ActiveSkill* skill = owner->GetActiveSkillByID(id);
    FC::Assert(skill, [&] { return owner->ID + " has no active skill " + id; });
    return skill;
}

bool BattlePVERoom::MoveFirst(IReadableBuffer& data, Warrior* unit) {
    if (!data.ReadBool()) return false;
    unit->MovingPath = data.ReadIntArrOrEmpty();
    Battle().MoveOnPath(unit);
    return true;
}

} // namespace Quorin
