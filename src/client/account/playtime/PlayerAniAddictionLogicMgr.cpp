/*
 * Keeps the account's play-time state and opens the notice when a change calls for it. A server
 * verdict goes through AddAniSystem, which combines it with the user's age band, while the event
 * handlers set a state directly. Both need the account manager's user to be set first, or no
 * notice is opened from here.
 */
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"

#include "client/account/AccountHelper.h"
#include "client/account/AccountManager.h"
#include "client/account/playtime/AntiAddictionHub.h"
#include "framework/account/UserInfo.h"

namespace Quorin {

using enum PlayerAccountState;

void PlayerAniAddictionLogicMgr::AddAniSystem(std::optional<std::string> reason) {
    AniCheckRes = std::move(reason);
    const auto& user = AccountManager::Instance().UserInfo;
    if (!user) return;
    const AgeStatus band = AccountHelper::GetAgeStatus(*user);
    // Without an age band the verdict is not looked at. A verdict other than the two named below
    // leaves the state unchanged.
    if (band == AgeStatus::None)
        SetState(UnCertificationNoLimit);
    else if (!AniCheckRes)
        SetState(band == AgeStatus::Adult ? Normal : CertificationedUnAnitLimit);
    else if (AniCheckRes == AniGameInfoCode::TeenTimeOver)
        SetState(CertificationedAnitLimit);
    else if (AniCheckRes == AniGameInfoCode::LimitTimeSpan)
        SetState(LimitTimeSpan);
}

void PlayerAniAddictionLogicMgr::SetState(PlayerAccountState state) {
    const PlayerAccountState previous = std::exchange(CurAccountStates, state);
    const auto& user = AccountManager::Instance().UserInfo;
    if (!AniOnEnable || !user) return;
    const bool limited =
        state == LimitTimeSpan || state == CertificationedUnAnitLimit || state == CertificationedAnitLimit;
    // A user who still needs certification is told on leaving UnLogin, while the limited states
    // show the notice each time they are set.
    if (limited || (previous == UnLogin && user->NeedNameCertificated()))
        AntiAddictionHub::Instance().ShowAntiAddictionTip();
}

bool PlayerAniAddictionLogicMgr::CanEnterGame() const {
    return !AniOnEnable || CurAccountStates == Normal || CurAccountStates == CertificationedUnAnitLimit;
}

} // namespace Quorin
