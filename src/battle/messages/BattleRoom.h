#pragma once

#include "battle/Forward.h"
#include "battle/messages/BattleMessages.h"
#include "data/TileType.h"

namespace Quorin {

/// The battle's side of the messages. It does not own the battle.
class BattleRoom {
public:
    explicit BattleRoom(Quorin::Battle& battle) : battle(battle) {}

    Quorin::Battle& Battle() const { return battle; }
    Path FindPath(int fx, int fy, int tx, int ty, int radius, TileType tileMask, int team) const;

private:
    Quorin::Battle& battle;
};

/// Reads each message and calls the rules, which decide whether it is allowed. A message that names a unit or skill
/// that is not there throws.
class BattlePVERoom final : public BattleRoom {
public:
    explicit BattlePVERoom(BattlePVE& battle);

    BattlePVE& Battle() const;
    void RegisterBattleMessageHandlers(IBtMsgProvider& bmp);

private:
    void OnMoveOnPath(IReadableBuffer& data);
    void OnAttack(IReadableBuffer& data);
    void OnFireActiveSkill(IReadableBuffer& data);
    void OnFireActiveSkillAt(IReadableBuffer& data);
    void OnUseItem2(IReadableBuffer& data);

    Warrior* ReadUnit(IReadableBuffer& data) const;
    ActiveSkill* ReadSkill(IReadableBuffer& data, const Warrior* owner) const;
    /// Reads the flag and, if it is set, walks the path that follows.
    bool MoveFirst(IReadableBuffer& data, Warrior* unit);
};

} // namespace Quorin
