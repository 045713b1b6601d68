#pragma once

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

/// Ends a team's turn as soon as its start, which includes the team's AI, is over.
class AutomaticPlayer {
public:
    AutomaticPlayer(Battle& battle, int team) {
        battle.AfterStartNextRound.Add(this, [&battle, team](int current) {
            if (current == team) battle.ActionDone(team);
        });
    }
};

class RobotPlayer0 final : public AutomaticPlayer {
public:
    explicit RobotPlayer0(Battle& battle) : AutomaticPlayer(battle, Teams::Bookkeeping) {}
};

class RobotPlayer final : public AutomaticPlayer {
public:
    explicit RobotPlayer(Battle& battle) : AutomaticPlayer(battle, Teams::Enemy) {}
};

} // namespace Quorin
