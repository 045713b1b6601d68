// Buffs that wait for their owner's next walk.

#include "battle/Effect.h"

namespace Quorin {
namespace {

/// Takes effect once, with all its layers, when the owner next pays for a walk with cards.
class DrugEffectActBuff : public BuffWithOwner, public Layered<1, 999> {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(BT().GetDrugEffect, [this](Warrior* walker) {
            if (walker != Owner || Owner->IsDead()) return;
            DrugEffect(Owner);
            Battle().RemoveBuff(this);
        });
    }

    virtual void DrugEffect(Warrior* unit) = 0;
};

class BattleCardPTAddHPBuff final : public DrugEffectActBuff {
public:
    using DrugEffectActBuff::DrugEffectActBuff;

    int HP = 0;

    void DrugEffect(Warrior* unit) override { Battle().AddHP(unit, Layers() * HP); }
};

class BattleCardPTAddENBuff final : public DrugEffectActBuff {
public:
    using DrugEffectActBuff::DrugEffectActBuff;

    int EN = 0;

    void DrugEffect(Warrior*) override { BT().AddEN(Layers() * EN); }
};

} // namespace

void RegisterTonics(EffectRegistry& registry) {
    registry.Skills.Add<BattleCardPTAddHPBuff>("BattleCardPTAddHPBuff").Param("HP", &BattleCardPTAddHPBuff::HP);
    registry.Skills.Add<BattleCardPTAddENBuff>("BattleCardPTAddENBuff").Param("EN", &BattleCardPTAddENBuff::EN);
}

} // namespace Quorin
