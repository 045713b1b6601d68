#pragma once

#include <fmt/format.h>

#include <string>

#include "battle/Forward.h"
#include "framework/Log.h"
#include "framework/math/MU.h"

namespace Quorin {

/// A modifier that a run's difficulty puts on its battles. The run keeps it; each battle gets a fresh buff from it.
class TrialBattleEffect {
public:
    virtual ~TrialBattleEffect() = default;

    /// Set by the factory.
    std::string ID;
    int Lv = 1;

    /// Stops at 6; only hard-core days reach 7.
    void LevelUp() {
        const int raised = MU::ClampLR(Lv + 1, 1, 7);
        Log::Info(fmt::format("{0} lv from {1} to {2}", ID, Lv, raised));
        Lv = raised;
    }
    /// The battle may be null.
    virtual void OnPreparingBattle(BattlePVE* battle) = 0;
};

} // namespace Quorin
