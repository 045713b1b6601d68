#pragma once

#include "battle/frames/Buff.h"
#include "battle/units/Warrior.h"

namespace Quorin {

/// The potion statue's blessing: every heal of the player's side is `Effect` percent stronger.
class IdolAddHP final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;

    int Team = Teams::Player;
    int Effect = 0;

    void OnAttached() override;
};

} // namespace Quorin
