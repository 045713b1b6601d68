/*
 * Feeds the value of a piece into successive steps of the damage calculation: basic damage,
 * conversion between types, defence scaling, and the multipliers of attacker and target. Each
 * class listens to its step when it is attached, checks whom it serves, and then changes the
 * figures that the event passes by reference. Nothing is stored between hits, so the effects meet
 * only in those shared figures. Constructor arguments choose the damage type, the conversion or
 * the sign, which lets one class stand behind several registered names.
 */
#include "effects/equipment/DamageScaling.h"

#include <algorithm>

#include "battle/Effect.h"

namespace Quorin {

void ExtraTypeDamage::OnAttached() {
    Listen(Battle().ExtraBasicDamageByAttack, [this](Warrior* attacker, Warrior*, DamageMap& basic) {
        // A flat amount, added even when the hit had none of this type before, so it can turn a
        // pure hit into a mixed one.
        if (ServesHero(attacker)) basic[ExtraType] += P0();
    });
}

void TypeDamagedMoreBuff::OnAttached() {
    Listen(Battle().CalculateTargetMultis, [this](Warrior*, Warrior* target, Modifiers& taken) {
        // The sign comes from ValueAdd: with P0 at 15 the entry is 15 or -15. It goes to the list
        // of one type and leaves the others alone.
        if (ServesHero(target)) taken.TypeAddMultis[DamageMoreType].push_back(ValueAdd ? P0() : -P0());
    });
}

void AttackerDamageTargetMore::OnAttached() {
    Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior* target, Modifiers& dealt) {
        // Serves comes first, so an override of FilterAtk can widen the effect to summons but not
        // to the other team.
        if (Serves(attacker) && FilterTar(target) && FilterAtk(attacker)) dealt.AddMultis.push_back(P0());
    });
}

namespace {

class TransBasicDamage final : public EquipAttrBuff {
public:
    // The pointer to member selects which field of Conversions to raise, so one class covers all
    // four directions.
    explicit TransBasicDamage(int Conversions::*type) : TransType(type) {}

    int Conversions::*const TransType;

    void OnAttached() override {
        Listen(Battle().AfterCalculateBasicDamage, [this](Warrior* attacker, Warrior*, Conversions& conversions) {
            // Adding rather than assigning lets pieces stack: 20 and 30 on the same conversion
            // make 50.
            if (ServesHero(attacker)) conversions.*TransType += P0();
        });
    }
};

class TypeDamageMoreBuff final : public EquipAttrBuff {
public:
    explicit TypeDamageMoreBuff(Damage type) : DamageMoreType(type) {}

    const Damage DamageMoreType;

    void OnAttached() override {
        Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior*, Modifiers& dealt) {
            if (ServesHero(attacker)) dealt.TypeAddMultis[DamageMoreType].push_back(P0());
        });
    }
};

/// The heroes take more, or less, from hits and ticks alike.
class DamagedChangeBuff final : public EquipAttrBuff {
public:
    explicit DamagedChangeBuff(bool damagedAdd) : DamagedAdd(damagedAdd) {}

    const bool DamagedAdd;

    void OnAttached() override {
        Listen(Battle().CalculateTargetMultis, [this](Warrior*, Warrior* target, Modifiers& taken) {
            if (ServesHero(target)) taken.Multis.push_back(Change());
        });
        // Ticks do not pass through the handler above, so they need their own. Here the entry
        // joins the additive list, whereas for hits it goes to Multis.
        Listen(Battle().CalculateDotDamageMulti, [this](DotDamageDebuff* status, Percents&, Percents& addMultis) {
            if (ServesHero(status->Owner)) addMultis.push_back(Change());
        });
    }

private:
    // Shared by both handlers so that hits and ticks cannot differ in sign.
    int Change() const { return DamagedAdd ? P0() : -P0(); }
};

/// Serves summons too.
class ArmorOrResBreakBuff final : public EquipAttrBuff {
public:
    explicit ArmorOrResBreakBuff(Damage type) : BreakType(type) {}

    const Damage BreakType;

    void OnAttached() override {
        Listen(Battle().CalculateArmAndResAddScale, [this](Warrior* attacker, Warrior*, DamageMap& scale) {
            // The floor keeps a defence from turning negative and adding damage. From a scale of
            // 40, two pieces of 25 leave 15 and then 0.
            if (Serves(attacker)) scale[BreakType] = std::max(scale[BreakType] - P0(), 0);
        });
    }
};

// Affects ticks alone, judged by the unit that bears the status. Together with DamagedLess, a tick
// gets one entry from each.
class DotReduceBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().CalculateDotDamageMulti, [this](DotDamageDebuff* status, Percents&, Percents& addMultis) {
            if (ServesHero(status->Owner)) addMultis.push_back(-P0());
        });
    }
};

} // namespace

// The extra arguments go to the constructors, so their order and type must match the class named
// on the same line.
void RegisterDamageScaling(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<TransBasicDamage>("PhysicToMagic", &Conversions::PhysicToMagic);
    equipment.AddAttr<TransBasicDamage>("PhysicToChaos", &Conversions::PhysicToChaos);
    equipment.AddAttr<TransBasicDamage>("MagicToChaos", &Conversions::MagicToChaos);
    equipment.AddAttr<TransBasicDamage>("MagicToPhysic", &Conversions::MagicToPhysic);
    equipment.AddAttr<ExtraTypeDamage>("MagicAddPhysic", Damage::Physic);
    equipment.AddAttr<TypeDamageMoreBuff>("PhysicMore", Damage::Physic);
    equipment.AddAttr<TypeDamageMoreBuff>("MagicMore", Damage::Magic);
    equipment.AddAttr<AttackerDamageTargetMore>("DamageMore");
    equipment.AddAttr<DamagedChangeBuff>("DamagedLess", false);
    equipment.AddAttr<DamagedChangeBuff>("DamagedMore", true);
    equipment.AddAttr<ArmorOrResBreakBuff>("ArmorBreak", Damage::Physic);
    equipment.AddAttr<ArmorOrResBreakBuff>("ResBreak", Damage::Magic);
    equipment.AddAttr<DotReduceBuff>("DotReduce");
}

} // namespace Quorin
