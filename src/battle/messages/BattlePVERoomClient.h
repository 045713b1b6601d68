#pragma once

#include <string_view>

#include "battle/messages/BattleRoom.h"

namespace Quorin {

/// The player's side of the messages. Each command only sends one; the battle changes when the loop hands it on.
/// A walk is the unit's `MovingPath` at the time of the command.
class BattlePVERoomClient {
public:
    explicit BattlePVERoomClient(BattlePVERoom& room) : BattleRoom(room) {}

    BattlePVERoom& BattleRoom;
    /// The team that the player commands.
    int PlayerMe = 0;
    IBtMsgSender* BMS = nullptr;

    BattlePVE& Battle() const { return BattleRoom.Battle(); }
    void RegisterBattleMessageHandlers(IBtMsgProvider& bmp) { BattleRoom.RegisterBattleMessageHandlers(bmp); }
    void Send(std::string_view op, const IBtMsgSender::Writer& writer = nullptr);

    // Deployment

    void DoExchangeWarroirsPosition(int fx, int fy, int tx, int ty);
    /// Also starts a new operation log, and notes the heroes' cells there and in the replay.
    void DoPrepared();
    void DoCancel() { Send(BattleOp::PlayerCancel); }

    // The player's turn

    void DoExchangeBattleCards(int g1, int n1, int g2, int n2);
    void SortingBattleCards(const Warrior* warrior);
    void DoMoveOnPath(const Warrior* warrior);
    void DoAttack(const Warrior* attacker, int x, int y, bool moveFirst);
    void FireActiveSkill(const ActiveSkill* skill, bool moveFirst);
    void FireActiveSkillAt(const ActiveSkill* skill, int x, int y, bool moveFirst);
    void DoIdle(const Warrior* warrior);
    /// Without a target the item is moved to the cell.
    void UseItem2(const ItemOnMap* item, const Warrior* target, int tx, int ty);
    /// Ends the turn.
    void ActionDone() { Send(BattleOp::ActionDone); }

    // The battle as a whole

    void Surrender() { Send(BattleOp::Surrender); }
    void PlayerWin() { Send(BattleOp::PlayerWin); }
    void Restart() { Send(BattleOp::Restart); }
    void TimeBackEnd();

private:
    IBtMsgSender& Sender() const;
};

} // namespace Quorin
