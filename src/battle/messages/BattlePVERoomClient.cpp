#include "battle/messages/BattlePVERoomClient.h"

#include <tuple>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "battle/frames/ActiveSkill.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattleReplay.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "framework/Assert.h"
#include "framework/Log.h"
#include "framework/PlayerOpLog.h"
#include "framework/bytes/IWriteableBuffer.h"

namespace Quorin {
namespace {

constexpr int NoTarget = -1;

/// The fields of a message, written in order. A message is written before `Send` returns, so the fields are neither
/// copied nor kept, and the writer handed on holds only this.
template <class... Fields>
class Payload {
public:
    explicit Payload(const Fields&... fields) : fields(fields...) {}
    /// Converts where `Send` wants a writer. The writer points at the payload, so it is for that call alone.
    operator IBtMsgSender::Writer() const& {
        return [this](IWriteableBuffer& data) {
            std::apply([&](const auto&... each) { (data.Write(each), ...); }, fields);
        };
    }

private:
    std::tuple<const Fields&...> fields;
};

/// The unit, the fields, and the walk that may come before the action.
template <class... Fields>
class Action {
public:
    Action(const Warrior* unit, bool moveFirst, const Fields&... fields)
        : unit(unit), moveFirst(moveFirst), fields(fields...) {}
    /// As `Payload`'s.
    operator IBtMsgSender::Writer() const& {
        return [this](IWriteableBuffer& data) {
            data.Write(unit->IDInMap);
            std::apply([&](const auto&... each) { (data.Write(each), ...); }, fields);
            data.Write(moveFirst);
            if (moveFirst) data.Write(unit->MovingPath);
        };
    }

private:
    const Warrior* unit;
    bool moveFirst;
    std::tuple<const Fields&...> fields;
};

} // namespace

IBtMsgSender& BattlePVERoomClient::Sender() const {
    FC::Assert(BMS, "the room has no message sender");
    return *BMS;
}

void BattlePVERoomClient::Send(std::string_view op, const IBtMsgSender::Writer& writer) {
    Sender().Send(PlayerMe, op, writer);
}

void BattlePVERoomClient::DoExchangeWarroirsPosition(int fx, int fy, int tx, int ty) {
    Send(BattleOp::ExchangeWarroirsPosition, Payload(fx, fy, tx, ty));
}

void BattlePVERoomClient::DoPrepared() {
    PlayerOpLog::ClearLog();
    OrderedMap<std::string, Cell> cells;
    for (const Hero* hero : Battle().Map().GetAllHerosOfTeam(BattlePVE::PlayerIndex)) {
        const Cell cell = hero->Pos();
        // Formatted as compiled, since a line is written for every hero of every battle.
        PlayerOpLog::AddLog(fmt::format(FMT_COMPILE("{} {} {}"), hero->ID, cell.X, cell.Y));
        cells.Set(hero->ID, cell);
    }
    Sender().Replay().SaveOriHeroPos(cells);
    Send(BattleOp::PlayerPrepared);
}

void BattlePVERoomClient::DoExchangeBattleCards(int g1, int n1, int g2, int n2) {
    Send(BattleOp::ExchangeBattleCards, Payload(g1, n1, g2, n2));
}

void BattlePVERoomClient::SortingBattleCards(const Warrior* warrior) {
    Send(BattleOp::SortingBattleCards, Payload(warrior->IDInMap));
}

void BattlePVERoomClient::DoMoveOnPath(const Warrior* warrior) {
    Send(BattleOp::MoveOnPath, Payload(warrior->IDInMap, warrior->MovingPath));
}

void BattlePVERoomClient::DoAttack(const Warrior* attacker, int x, int y, bool moveFirst) {
    FC::Assert(attacker->Team == PlayerMe, "attacker should be in my team");
    Send(BattleOp::Attack, Action(attacker, moveFirst, x, y));
}

void BattlePVERoomClient::FireActiveSkill(const ActiveSkill* skill, bool moveFirst) {
    Send(BattleOp::FireActiveSkill, Action(skill->Owner, moveFirst, skill->ID));
}

void BattlePVERoomClient::FireActiveSkillAt(const ActiveSkill* skill, int x, int y, bool moveFirst) {
    Send(BattleOp::FireActiveSkillAt, Action(skill->Owner, moveFirst, skill->ID, x, y));
}

void BattlePVERoomClient::DoIdle(const Warrior* warrior) {
    Send(BattleOp::Idle, Payload(warrior->IDInMap));
}

void BattlePVERoomClient::UseItem2(const ItemOnMap* item, const Warrior* target, int tx, int ty) {
    Send(BattleOp::UseItem2, Payload(item->IDInMap, target ? target->IDInMap : NoTarget, tx, ty));
}

void BattlePVERoomClient::TimeBackEnd() {
    Log::Info("send timebackend !!!!!!");
    Send(BattleOp::TimeBackEnd);
}

} // namespace Quorin
