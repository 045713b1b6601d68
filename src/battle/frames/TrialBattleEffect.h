#pragma once

#include <string>

#include "battle/Forward.h"

namespace Quorin {

/// A modifier that a run's difficulty puts on its battles. The run keeps it; each battle gets a fresh buff from it.
class TrialBattleEffect {
public:
    virtual ~TrialBattleEffect() = default;

    /// Set by the factory.
    std::string ID;
    int Lv = 1;

    void LevelUp();
    /// The battle may be null.
    virtual void OnPreparingBattle(BattlePVE* battle) = 0;
};

} // namespace Quorin
