#pragma once

#include "battle/frames/Buff.h"
#include "battle/frames/TrialBattleEffect.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"

namespace Quorin {

/// What a trial effect does in one battle: a ground buff that favours one team.
class TrialBattleEffectBuff : public Buff {
public:
    int Team = 0;
    /// The effect's strength and level when the battle began.
    int P0 = 0;
    int Lv = 0;

protected:
    /// False for null.
    bool Favours(const Warrior* unit) const { return unit && unit->Team == Team; }
    /// Whether the unit has less than `P0` percent of its health; false for null.
    bool IsBelowThreshold(const Warrior* unit) const { return unit && unit->HPPercent() < P0; }
};

/// The effect whose buff is a `T`, made with the arguments `Fixed`.
template <class T, auto... Fixed>
class TrialBattleEffectImpl final : public TrialBattleEffect {
public:
    void OnPreparingBattle(BattlePVE* battle) override {
        if (!battle || !EffectiveInBattle(battle)) return;
        TrialBattleEffectBuff* buff = battle->Make<T>(Fixed...);
        buff->Team = Team();
        buff->P0 = P();
        buff->Lv = Lv;
        buff->SetBattle(*battle);
        battle->AddBuff(buff);
    }
};

} // namespace Quorin
