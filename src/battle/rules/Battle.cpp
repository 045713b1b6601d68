/*
 * Runs the cycle of turns. `playerSeq` is a queue of teams whose front is the one acting:
 * StartNextRound opens its turn, ActionDone closes it and, through Move2NextPlayer, drops the
 * front and opens the next. Build has to run before the first PlayerPrepared, since it fills the
 * queue and subscribes the handler that starts round one. Units register in `ais`, and RunAIs lets
 * a team's AIs act at either end of its turn.
 */
#include "battle/rules/Battle.h"
#include "framework/collections/Spares.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/ai/AIUtils.h"
#include "battle/rules/TurnRules.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"

namespace Quorin {

Battle::Battle(std::unique_ptr<BattleMap> map, int randomSeed) : SRand(randomSeed) {
    SetMap(std::move(map));
}

Battle::~Battle() = default;

std::unique_ptr<BattleMap> Battle::SetMap(std::unique_ptr<BattleMap> newMap) {
    FC::Assert(newMap != nullptr, "a battle needs a map");
    // The old map is unlinked before it is handed back, so it keeps no pointer to a battle that
    // may end before it does. In the constructor there is no old map yet, and the null given back
    // is dropped.
    if (map) map->Battle = nullptr;
    newMap->Battle = this;
    return std::exchange(map, std::move(newMap));
}

Battle& Battle::Build(std::vector<int> players) {
    // Room for what a battle gathers while it is built, which grew one at a time in every battle.
    GroundBuffs.reserve(8);
    ais.reserve(16);
    BattleStatusTransfer(std::move(players));
    AddBuff(Make<Quorin::ResetES>(*this));
    AddBuff(Make<ResetActionFlag>(*this));
    return *this;
}

void Battle::BattleStatusTransfer(std::vector<int> teams) {
    players = std::move(teams);
    RefillPlayerSeq();
    AfterPlayerPrepared.Add(this, &Battle::OnAfterPlayerPrepared);
}

void Battle::RefillPlayerSeq() {
    // The extra 1 is for the bookkeeping team, which leads each round. With players {1, 2} an
    // empty queue becomes 0, 1, 2.
    playerSeq.reserve(playerSeq.size() + 1 + players.size());
    playerSeq.push_back(Teams::Bookkeeping);
    playerSeq.insert(playerSeq.end(), players.begin(), players.end());
}

void Battle::PlayerPrepared(int team) {
    BeforePlayerPrepared(team);
    PlayerPreparedImpl(team);
    OnPlayerPrepared(team);
    AfterPlayerPrepared(team);
}

// Heard after each team's preparation, but only the call that finds all teams prepared starts a
// round. The front is then still the bookkeeping team, so RoundNum goes from 0 to 1.
void Battle::OnAfterPlayerPrepared() {
    if (AllPrepared()) StartNextRound(playerSeq.front());
}

void Battle::PlayerCanceled(int team) {
    BeforePlayerCanceled(team);
    OnPlayerCanceled(team);
    AfterPlayerCanceled(team);
}

void Battle::StartNextRound(int team) {
    if (Finished) return;
    CurrentTeam = ActionTeam = team;
    // Only the bookkeeping turn counts, so a round is one pass through the queue: with two
    // players, three turns share a RoundNum.
    if (team == Teams::Bookkeeping) ++RoundNum;

    BeforeStartNextRound1(team);
    StartNextRoundGenCard(team);
    BeforeStartNextRound2(team);
    Observer->ResetOnTurn();
    OnNextRoundStarted(team);
    BeforeStartNextRound3(team);
    BeforeStartNextRoundChanneling(team);

    RunAIs(team, &WarriorAI::ActFirst);
    // The hooks and AIs above may have ended the battle, so `Finished` is asked again.
    if (!Finished) AfterStartNextRound(team);
}

void Battle::ActionDone(int team) {
    PreActionDone(team);
    BeforeActionDone(team);
    OnActionDone(team, AvailableCards);
    RunAIs(team, &WarriorAI::ActLast);
    ResetActionDone(team);
    AfterActionDone(team);
    // CheckFinished also settles the end: on a result it raises the end hooks and sets `Finished`,
    // and no further turn opens.
    if (!CheckFinished()) Move2NextPlayer(team);
}

void Battle::Move2NextPlayer(int lastPlayer) {
    FC::Assert(!playerSeq.empty() && playerSeq.front() == lastPlayer, [&] {
        std::string message = "the player at pos:0 is not the next player, current seq : ";
        for (const int team : playerSeq) message += fmt::format("{}, ", team);
        return message;
    });
    playerSeq.erase(playerSeq.begin());
    // The refill must come before front() is read, which an empty vector does not have.
    if (playerSeq.empty()) RefillPlayerSeq();
    StartNextRound(playerSeq.front());
}

void Battle::SetWarriorActionDoneState(Warrior* warrior, bool done) {
    if (!done) Observer->ResetOnAct();
    if (!warrior->IsDead() && warrior->IsOnMap()) {
        PreWarriorActionDoneState(warrior, done);
        warrior->ActionDone = done;
        warrior->MovingPath.clear();
        OnSetWarriorActionDoneState(warrior, done);
        AfterSetWarriorActionDoneState(warrior, done);
    }
    // Raised for the dead and the removed too, unlike the three hooks above.
    AfterSetWarriorActionDoneState_WhetherDie(warrior, done);
}

void Battle::KillAll(int team) {
    for (Warrior* unit : Map().GetAllWarriorsOfTeam(team)) Force2Die(unit);
}

void Battle::ResetWarriorAI(Warrior* warrior) {
    // The entry keeps the team the unit has now, and ListAIs goes by that. The pair is entered
    // once, however often this is called.
    const RegisteredAI entry{warrior->Team, warrior};
    if (std::ranges::find(ais, entry) == ais.end()) ais.push_back(entry);
}

std::vector<WarriorAI*> Battle::AIs(int team) const {
    std::vector<WarriorAI*> found;
    found.reserve(ais.size());
    ListAIs(team, found);
    return found;
}

void Battle::ListAIs(int team, std::vector<WarriorAI*>& found) const {
    for (const RegisteredAI& entry : ais) {
        // The AI is looked up at each call, so one that is set or replaced after the unit
        // registered is still found.
        if (entry.Team == team && entry.Unit->AI) found.push_back(entry.Unit->AI.get());
    }
}

void Battle::RunAIs(int team, std::function<void()> WarriorAI::*action) {
    // Most turns of most teams have no AI to run, and most AIs act at only one end of a turn: where none of the team
    // acts at this one, the order they would act in is not needed. The order is of the whole team all the same.
    if (std::ranges::none_of(ais, [&](const RegisteredAI& entry) {
            return entry.Team == team && entry.Unit->AI && (*entry.Unit->AI).*action;
        })) {
        return;
    }
    auto loan = ThreadSpares<std::vector<WarriorAI*>>().Borrow();
    std::vector<WarriorAI*>& order = *loan;
    ListAIs(team, order);
    if (order.empty()) return;
    AIUtils::Resort(order);
    for (const WarriorAI* ai : order) {
        // Asked afresh before each AI, because the one before it may have taken this unit off the
        // map or ended the battle.
        if (ai->Owner->IsOnMap() && !Finished && ai->*action) (ai->*action)();
    }
}

} // namespace Quorin
