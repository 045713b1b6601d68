#pragma once

#include <string>

#include "progression/requests/Reply.h"
#include "progression/run/TeamInfo.h"
#include "progression/run/TrialManager.h"

namespace Quorin {

struct BattleOutcome;

/// Everything that the player can ask of a run, in the order of its life. Each is named after its op.
namespace TrialRequests {

/// Only a challenge needs the index.
void CreateNewGame(GameMode mode, int battleFixedindex = 0, OnReply<> done = {});
void ResetTeam(OnReply<> done = {});
void FinishAdjustTeam(const TeamInfo& info, OnReply<> done = {});
void FinishSelectDiff(Difficulty diff, int sufferingLv, OnReply<> done = {});
void SelectTrialRoute(int index, OnReply<> done = {});

void SelDestinyCardEvent(int eventid, OnReply<> done = {});
void ReqPurchaseHero(const std::string& heroID, OnReply<> done = {});
/// Gives the number thrown. The stake and any winnings are both settled by then.
void TryBetInCasino(bool selectEven, int bet, OnReply<int> done = {});
void FinishCard(OnReply<> done = {});

void EnterPrepareForBattleDestinyCard(OnReply<> done = {});
void ReqGetBattleResult(const BattleOutcome& outcome, OnReply<> done = {});
/// Gives the result that was accepted, which the run may no longer hold.
void ReqAcceptBattleResult(OnReply<std::shared_ptr<BattleResult>> done = {});

void SummeryRaiseRes(OnReply<RaiseResTotals> done = {});
void ResetGame(OnReply<> done = {});
void GiveUpGame(OnReply<> done = {});
void PassFixedMode(int index, OnReply<> done = {});
void GetFixedModeReward(int index, OnReply<> done = {});

} // namespace TrialRequests
} // namespace Quorin
