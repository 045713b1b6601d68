/*
 * Declares the module that answers requests about a run. RegMsg binds each handler to a request
 * name, and the handlers share one form: payload in, reply out. They keep no state of their own
 * between requests, since the profiles live in the store that ProfileModule refers to.
 */
#pragma once

#include "progression/server/ProfileModule.h"

namespace Quorin {

// Forward declarations suffice, as only references to these classes appear below.
class PlayerManager;
class TrialManager;

/// The module "Trial": the server half of `TrialRequests`.
class TrialManagerSrv final : public ProfileModule {
public:
    using ProfileModule::ProfileModule;

protected:
    void RegMsg() override;

private:
    TrialManager& TrialMgr() const;
    PlayerManager& PlayerManger() const;

    /// Replies with the rule's answer, and saves if it was yes.
    void Conclude(Player& p, bool accepted, IWriteableBuffer& reply) const;

    void CreateNewGame(IReadableBuffer& data, IWriteableBuffer& reply);
    void ResetGame(IReadableBuffer& data, IWriteableBuffer& reply);
    void GiveUpGame(IReadableBuffer& data, IWriteableBuffer& reply);
    void FinishAdjustTeam(IReadableBuffer& data, IWriteableBuffer& reply);
    void FinishSelectDiff(IReadableBuffer& data, IWriteableBuffer& reply);
    void ResetTeam(IReadableBuffer& data, IWriteableBuffer& reply);
    void SelectTrialRoute(IReadableBuffer& data, IWriteableBuffer& reply);
    void EnterPrepareForBattleDestinyCard(IReadableBuffer& data, IWriteableBuffer& reply);
    void FinishCard(IReadableBuffer& data, IWriteableBuffer& reply);
    void SelDestinyCardEvent(IReadableBuffer& data, IWriteableBuffer& reply);
    // Reads no profile ID and works on the profile in play, as do ReqGetBattleResult,
    // ReqPurchaseHero and the two handlers for fixed mode.
    void TryBetInCasino(IReadableBuffer& data, IWriteableBuffer& reply);
    void ReqGetBattleResult(IReadableBuffer& data, IWriteableBuffer& reply);
    void ReqAcceptBattleResult(IReadableBuffer& data, IWriteableBuffer& reply);
    void SummeryRaiseRes(IReadableBuffer& data, IWriteableBuffer& reply);
    void ReqPurchaseHero(IReadableBuffer& data, IWriteableBuffer& reply);
    void PassFixedMode(IReadableBuffer& data, IWriteableBuffer& reply);
    void GetFixedModeReward(IReadableBuffer& data, IWriteableBuffer& reply);
};

} // namespace Quorin
