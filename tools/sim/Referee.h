#pragma once

#include "battle/messages/RunningBattle.h"
#include "sim/Forecasts.h"
#include "sim/Players.h"
#include "sim/Report.h"

namespace Quorin::Sim {

/// Lets a player fight battles through the same messages as a person, and checks what it was asked to.
class Referee {
public:
    Referee(BattlePlayer player, bool verify, Sim::Report& report) : Player(player), Verify(verify), Report(report) {}

    const BattlePlayer Player;
    /// Undoes at random points, replays every battle from its written record, and holds the forecasts to the outcomes.
    const bool Verify;
    Sim::Report& Report;

    /// Throws `Mismatch`, or whatever the rules throw. The player's choices follow from the battle's seed.
    BattleOutcome Play(std::shared_ptr<RunningBattle> running);

private:
    void Send(RunningBattle& running, const Command& command);
    std::string course;
    void NoteDigest(const BattlePVE& battle);
    void Watch(BattlePVE& battle);
    ForecastCheck forecasts;
    std::shared_ptr<RunningBattle> SendAndUndo(const std::shared_ptr<RunningBattle>& running, const Command& command);
};

} // namespace Quorin::Sim
