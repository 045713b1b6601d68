/*
 * Restores health or shield to heroes and softens what hits them. The small classes fill in the
 * Act of a trigger from AttackTriggers, which listens to the battle, checks the hero and then
 * calls them with the unit to restore. CritedScaleBuff listens for itself and shifts the critical
 * bonus in place. The registration at the end ties these classes to their IDs, and covers the
 * other IDs with equipment classes or with attributes that already exist.
 */
#include "battle/Effect.h"
#include "effects/equipment/AttackTriggers.h"
#include "effects/equipment/DamageScaling.h"
#include "effects/equipment/Grants.h"

namespace Quorin {
namespace {

class AddHPAfterDefeatBuff final : public ActAfterDefeat {
public:
    // The value is a percentage of the attacker's maximum, rounded down: 10 with a maximum of 255
    // heals 25.
    void Act(Warrior* attacker) override { Battle().AddHP(attacker, P0() * attacker->MaxHP / 100); }
};

class AddESAfterDefeatBuff final : public ActAfterDefeat {
public:
    // A share of the maximum shield, so an attacker whose maximum is 0 gains nothing.
    void Act(Warrior* attacker) override { Battle().AddES(attacker, P0() * attacker->MaxES / 100); }
};

class AddHPOnCombatLastBuff final : public EActOnAttack {
public:
    // Here the value is plain points and not a percentage.
    void Act(Warrior* attacker) override { Battle().AddHP(attacker, P0()); }
};

class DamagedAddHP50Buff final : public ActAfterDamagedBuff {
public:
    // Goes through the gauges because the trigger also calls this during a forecast, where healing
    // through the battle would change the real hero.
    void Act(Warrior*, const TargetWrap& hit, WalkGauges& gauges) override { gauges.AddHP(hit.Target, P0()); }
};

/// Raises or lowers the bonus of critical hits on the heroes.
class CritedScaleBuff final : public EquipAttrBuff {
public:
    explicit CritedScaleBuff(bool valueAdd) : ValueAdd(valueAdd) {}

    const bool ValueAdd;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageCrit, [this](AttackerWrap&, TargetWrap& hit, int& crit) {
            // The bonus is changed through the reference, so other listeners' changes add up with
            // this one. With a value of 20 and ValueAdd false, a bonus of 50 becomes 30.
            if (ServesHero(hit.Target)) crit += ValueAdd ? P0() : -P0();
        });
    }
};

} // namespace

void RegisterDefenceEnchantments(EffectRegistry& registry) {
    constexpr auto defence = EnchantAttrType::Defence;
    EquipRegistry& equipment = registry.Equipment;

    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add100MaxHP", defence, &HeroAttrs::MaxHP);
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add150MaxES", defence, &HeroAttrs::MaxES);
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add35ArmRes", defence, &HeroAttrs::ARM, &HeroAttrs::RES);
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add60Arm", defence, &HeroAttrs::ARM);
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add60Res", defence, &HeroAttrs::RES);
    equipment.AddEnchant<AddHPAfterDefeatBuff>("Add10HPAfterDefeat", defence);
    equipment.AddEnchant<AddESAfterDefeatBuff>("Add20ESAfterDefeat", defence);
    equipment.AddEnchant<AddHPOnCombatLastBuff>("Add50HPOnCombatLast", defence);
    equipment.AddEnchant<DamagedAddHP50Buff>("DamagedAddHP50", defence);
    equipment.AddEnchant<CritedScaleBuff>("CritedDec20", defence, false);
    equipment.AddEnchant<TypeDamagedMoreBuff>("PhysicDec15", defence, Damage::Physic, false);
    equipment.AddEnchant<TypeDamagedMoreBuff>("MagicDec15", defence, Damage::Magic, false);
    equipment.AddEnchant<TypeDamagedMoreBuff>("ChaosDec15", defence, Damage::Chaos, false);

    equipment.AddEnchantLike("DamagedDec10", defence, "DamagedLess");
    equipment.AddEnchantLike("DotReduce20", defence, "DotReduce");
}

} // namespace Quorin
