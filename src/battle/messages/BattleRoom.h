#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/Forward.h"
#include "battle/messages/BattleMessages.h"
#include "data/TileType.h"
#include "framework/OrderedMap.h"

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

/// Reads each message, asks `CommandCheck` whether the sender may give it, and calls the rules; a command that it
/// refuses, among them one that names a unit or skill that is not there, is refused to the provider and changes
/// nothing. The rules still decide what a command that is allowed does, and whether a cast can be paid.
class BattlePVERoom final : public BattleRoom {
public:
    explicit BattlePVERoom(BattlePVE& battle);

    BattlePVE& Battle() const;
    void RegisterBattleMessageHandlers(IBtMsgProvider& bmp);

private:
    /// One message's payload, its sender's check, and where a refusal goes.
    struct Reading;
    using Handle = void (*)(BattlePVERoom&, Reading&);

    /// The handler of an operation; null for none.
    static Handle HandlerOf(std::string_view op);

    void OnMoveOnPath(Reading& in);
    void OnAttack(Reading& in);
    void OnFireActiveSkill(Reading& in);
    void OnFireActiveSkillAt(Reading& in);
    void OnUseItem2(Reading& in);
    void OnIdle(Reading& in);
    void OnSortingBattleCards(Reading& in);

    /// Walks the path, if there is one.
    bool MoveFirst(Warrior* unit, const std::optional<Path>& walk);
};

} // namespace Quorin
