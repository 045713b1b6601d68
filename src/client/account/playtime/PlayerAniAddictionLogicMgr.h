#pragma once

#include <optional>
#include <string>

#include "framework/SingleInstance.h"

namespace Quorin {

enum class PlayerAccountState {
    UnLogin,
    UnCertificationNoLimit,
    /// A certified adult.
    Normal,
    /// Inside the night ban.
    LimitTimeSpan,
    /// A minor with time left.
    CertificationedUnAnitLimit,
    /// A minor with none.
    CertificationedAnitLimit,
};

/// Turns the account server's verdicts on play time into a state, and shows the notice that goes with it.
class PlayerAniAddictionLogicMgr : public SingleInstance<PlayerAniAddictionLogicMgr> {
public:
    bool AniOnEnable = true;
    PlayerAccountState CurAccountStates = PlayerAccountState::UnLogin;
    /// The last `AniGameInfoCode` received.
    std::optional<std::string> AniCheckRes;

    /// After every login and certification.
    void AddAniSystem(std::optional<std::string> reason);
    void SetState(PlayerAccountState state);
    bool CanEnterGame() const;
    void OnEnableAniAddiction(bool enable) { AniOnEnable = enable; }
};

} // namespace Quorin
