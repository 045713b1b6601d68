// Buffs that wait for their owner's next walk.

#include "battle/Effect.h"

namespace Quorin {
namespace {

/// Takes effect once, with all its layers, when the owner next pays for a walk with cards.
class DrugEffectActBuff : public BuffWithOwner, public Layered<1, 999> {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(BT().GetDrugEffect, [this](Warrior* walker, const BattleCards&, CardEffects&, WalkGauges& gauges) {
            if (walker != Owner || Owner->IsDead()) return;
            DrugEffect(Owner, gauges);
            Battle().RemoveBuff(this);
        });
        // A forecast counts the effect, and keeps the buff.
        if (Foreseen()) {
            ListenToSim(BT().SimGetDrugEffect,
                        [this](Warrior* walker, const BattleCards&, CardEffects&, WalkGauges& gauges) {
                            if (walker == Owner && !Owner->IsDead()) DrugEffect(Owner, gauges);
                        });
        }
    }

    virtual void DrugEffect(Warrior* unit, WalkGauges& gauges) = 0;

protected:
    /// Whether `DrugEffect` changes nothing but the gauges.
    virtual bool Foreseen() const { return false; }
};

class BattleCardPTAddHPBuff final : public DrugEffectActBuff {
public:
    using DrugEffectActBuff::DrugEffectActBuff;

    int HP = 0;

    void DrugEffect(Warrior* unit, WalkGauges& gauges) override { gauges.AddHP(unit, Layers() * HP); }

protected:
    bool Foreseen() const override { return true; }
};

class BattleCardPTAddENBuff final : public DrugEffectActBuff {
public:
    using DrugEffectActBuff::DrugEffectActBuff;

    int EN = 0;

    void DrugEffect(Warrior*, WalkGauges& gauges) override { gauges.AddEN(Layers() * EN); }

protected:
    bool Foreseen() const override { return true; }
};

} // namespace

void RegisterTonics(EffectRegistry& registry) {
    registry.Skills.Add<BattleCardPTAddHPBuff>("BattleCardPTAddHPBuff").Param("HP", &BattleCardPTAddHPBuff::HP);
    registry.Skills.Add<BattleCardPTAddENBuff>("BattleCardPTAddENBuff").Param("EN", &BattleCardPTAddENBuff::EN);
}

} // namespace Quorin
