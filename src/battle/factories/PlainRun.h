#pragma once

#include "battle/factories/IBattleRun.h"

namespace Quorin {

/// A run that is nothing but what a battle reads: for displays, tools and tests, and for rules that need a changed
/// copy of the real one.
class PlainRun : public IBattleRun {
public:
    RunTerms Standing;
    HeroInfos Party;
    EquipSlots Equipped;
    SavedHealth BossHpInfos;
    SavedHealth BossStatesHp;

    static PlainRun CopyOf(IBattleRun& run);

    RunTerms Terms() const override { return Standing; }
    HeroInfos GetHerosInParty() const override { return Party; }
    EquipSlots EquippedPieces() const override { return Equipped; }
    SavedHealth& SavedBossHp() override { return BossHpInfos; }
    SavedHealth& SavedBossStatesHp() override { return BossStatesHp; }
    /// Applies the equipment alone.
    void OnPreparingBattle(BattlePVE& battle) override;
};

} // namespace Quorin
