#pragma once

#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"

namespace Quorin {

/// Shields the team-mate with the least health at the start of each of the owner's turns.
class ChargesShield final : public BuffWithOwner, public ISkillWithAXY {
public:
    using BuffWithOwner::BuffWithOwner;

    /// Cleared by the skill that builds the robot; no rule reads it.
    bool AttackRobot = false;

    void OnAttached() override;
};

} // namespace Quorin
