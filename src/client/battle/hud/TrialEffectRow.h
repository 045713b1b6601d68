#pragma once

#include "battle/Forward.h"
#include "client/battle/hud/AvatarSkillDesc.h"

namespace Quorin {

class PlayerInfo;

/// The icons of those of the run's effects that hold in a battle. Any of them opens the descriptions of all.
class TrialEffectRow final : public Behaviour {
public:
    /// Whoever places the row supplies it.
    AvatarSkillDesc* Desc = nullptr;

    /// Hides the row when there are none.
    void Show(const PlayerInfo& run, const BattlePVE& battle);
    void ShowTrialEffectDesc();

private:
    AvatarSkillDesc::Effects effects;
};

Node& TrialEffectRowLayout(TrialEffectRow& view);

} // namespace Quorin
