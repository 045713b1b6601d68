#pragma once

#include "battle/frames/Buff.h"

// Every battle attaches these before anything else, so that their handlers come first.

namespace Quorin {

/// A team's shields fade when its turn starts.
class ResetES final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;
    void OnAttached() override;
};

/// A team's acted marks are cleared when its turn ends.
class ResetActionFlag final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;
    void OnAttached() override;

private:
    void ImplResetActionFlags(int team);
};

} // namespace Quorin
