/*
 * Carries a run from its creation to its end by sending requests to the server and, once they are
 * accepted, applying the matching rule to the client's profile. Some rules take their values from
 * the reply, which must be read in the order they were written; others reuse the captured
 * arguments. The arguments after the op form the payload in that order, and not every op begins
 * with the player's ID.
 */
#include "progression/requests/TrialRequests.h"

#include "battle/rules/BattleHooks.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/Request.h"
#include "progression/run/DestinyCards.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::TrialRequests {
namespace {

constexpr char Trial[] = "Trial";

Player& Me() {
    return ClientCore::Instance().Profile();
}

TrialManager& Rules() {
    return ClientCore::Instance().TrialManager();
}

/// What is said of the run afterwards needs its outcome, which the reset drops.
void EndRun() {
    // Without a run or its map there is nothing to sum up, and LastRunOutcome keeps its earlier
    // value.
    if (Me().Info && Me().Info->TrialMap) ClientCore::Instance().LastRunOutcome = RunOutcome::Of(Me());
    Rules().ResetGame(Me());
}

} // namespace

void CreateNewGame(GameMode mode, int battleFixedindex, OnReply<> done) {
    Request request(Trial, "CreateNewGame", Me().ID, mode);
    // The index goes out for a Fixed game alone, so the payload's length depends on the mode sent
    // before it.
    if (mode == GameMode::Fixed) request.Append(battleFixedindex);
    request.Mirror(std::move(done),
                   [=](IReadableBuffer& reply) { Rules().CreateGame(Me(), mode, battleFixedindex, reply.ReadInt()); });
}

void ResetTeam(OnReply<> done) {
    Request(Trial, "ResetTeam", Me().ID).Mirror(std::move(done), [] { Rules().ResetTeam(Me()); });
}

void FinishAdjustTeam(const TeamInfo& info, OnReply<> done) {
    // Applies the team that the server sends back, not the one passed in, so any difference
    // between them ends in the server's favour.
    Request(Trial, "FinishAdjustTeam", Me().ID, info).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().FinishAdjustTeam(Me(), FieldLayout::Read<TeamInfo>(reply));
    });
}

void FinishSelectDiff(Difficulty diff, int sufferingLv, OnReply<> done) {
    Request(Trial, "FinishSelectDiff", Me().ID, diff, sufferingLv).Mirror(std::move(done), [](IReadableBuffer& reply) {
        // Read in a statement of its own because C++ leaves the evaluation order of arguments
        // open; two reads inside the call could swap the difficulty and the level.
        const auto accepted = static_cast<Difficulty>(reply.ReadInt());
        Rules().FinishDiffSelect(Me(), accepted, reply.ReadInt());
    });
}

void SelectTrialRoute(int index, OnReply<> done) {
    Request(Trial, "SelectTrialRoute", Me().ID, index).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().SelectTrialRoute(Me(), reply.ReadInt());
    });
}

void SelDestinyCardEvent(int eventid, OnReply<> done) {
    Request(Trial, "SelDestinyCardEvent", Me().ID, eventid).Mirror(std::move(done), [=] {
        Rules().SelDestinyCardEvent(Me(), eventid);
    });
}

void ReqPurchaseHero(const std::string& heroID, OnReply<> done) {
    Request(Trial, "ReqPurchaseHero", heroID).Mirror(std::move(done), [=] {
        Rules().PurchaseHeroInTavern(Me(), heroID);
    });
}

void TryBetInCasino(bool selectEven, int bet, OnReply<int> done) {
    Request(Trial, "TryBetInCasino", selectEven, bet).Mirror(std::move(done), [=] {
        PlayerInfo& pi = Me().Run();
        DCCasino& casino = CurrentCardOf<DCCasino>(pi);
        // PreparePlayCasino has to come before the reward is worked out; what GetCasinoReward
        // returns becomes the reply's Value.
        Rules().PreparePlayCasino(pi, casino, bet);
        return Rules().GetCasinoReward(pi, casino, selectEven, bet);
    });
}

void FinishCard(OnReply<> done) {
    Request(Trial, "FinishCard", Me().ID).Mirror(std::move(done), [] { Rules().FinishCard(Me()); });
}

void EnterPrepareForBattleDestinyCard(OnReply<> done) {
    Request(Trial, "EnterPrepareForBattleDestinyCard", Me().ID).Mirror(std::move(done), [] {
        Rules().EnterPrepareForBattleDCCard(Me());
    });
}

void ReqGetBattleResult(const BattleOutcome& outcome, OnReply<> done) {
    // The lambda below copies both this list and the outcome, so the caller's object may be gone
    // by the time the reply comes.
    const std::vector<int> health(outcome.HeroHPPercent.begin(), outcome.HeroHPPercent.end());
    Request(Trial, "ReqGetBattleResult", outcome.Result, outcome.BattleType, health, outcome.BossHp,
            outcome.BossStatesHp)
        .Mirror(std::move(done), [=] {
            Rules().GetBattleResult(Me(), outcome.Result, outcome.BattleType, health, outcome.BossHp,
                                    outcome.BossStatesHp);
        });
}

void ReqAcceptBattleResult(OnReply<std::shared_ptr<BattleResult>> done) {
    Request(Trial, "ReqAcceptBattleResult", Me().ID).Mirror(std::move(done), [] {
        // Holds the result by its own pointer, so that it outlives whatever
        // AfterAcceptBattleResult does to the run. It may be null, and then no defeat is counted.
        auto accepted = Me().Run().BattleResult;
        if (accepted && accepted->Win == WinInfo::AllDead) {
            // A lost battle of type Boss counts as BossContinue, and one of any other type, such
            // as Elite, as battleFlee.
            const auto defeat = accepted->BtType == "Boss" ? TaskOBJName::BossContinue : TaskOBJName::battleFlee;
            TaskMannager::Instance().Refresh(InteractType::Get, defeat);
        }
        Rules().AfterAcceptBattleResult(Me());
        return accepted;
    });
}

void SummeryRaiseRes(OnReply<RaiseResTotals> done) {
    Request(Trial, "SummeryRaiseRes", Me().ID).Mirror(std::move(done), [] {
        // Starts afresh for each accepted reply and is filled by the rule; the returned totals
        // become the Value.
        RaiseResTotals totals;
        Rules().SummaryRaiseRes(Me(), totals);
        return totals;
    });
}

void ResetGame(OnReply<> done) {
    Request(Trial, "ResetGame", Me().ID).Mirror(std::move(done), EndRun);
}

void GiveUpGame(OnReply<> done) {
    Request(Trial, "GiveUpGame", Me().ID).Mirror(std::move(done), EndRun);
}

void PassFixedMode(int index, OnReply<> done) {
    Request(Trial, "PassFixedMode", index).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().PlayerManager().PassFixMode(Me(), reply.ReadInt());
    });
}

void GetFixedModeReward(int index, OnReply<> done) {
    Request(Trial, "GetFixedModeReward", index).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().PlayerManager().GetFixdModeReward(Me(), reply.ReadInt());
    });
}

} // namespace Quorin::TrialRequests
