#pragma once

#include <string>

#include "battle/Forward.h"

namespace Quorin {

struct BattleEffectInfo;

/// A modifier that a run's difficulty puts on its battles. The run keeps it; each battle gets a fresh buff from it.
class TrialBattleEffect {
public:
    static constexpr int Levels = 7;

    virtual ~TrialBattleEffect() = default;

    /// Set by the factory.
    std::string ID;
    int Lv = 1;

    /// Null for an effect that the table does not know.
    const BattleEffectInfo* Info() const;
    /// The effect's strength at its level. Throws without a row, or at a level that the row lacks.
    int P() const;
    /// Stops one short of the last level, and lowers an effect that is at the last.
    void LevelUp();

    /// The side that the effect favours: the monsters.
    virtual int Team() const;
    // The battle may be null.
    virtual bool EffectiveInBattle(const BattlePVE* battle) const;
    virtual void OnPreparingBattle(BattlePVE* battle) = 0;
};

} // namespace Quorin
