/*
 * Lets equipment alter a hit just before it is worked out. The base class subscribes once, picks
 * the side that its role names, and hands over only if that side is a living hero it serves.
 * Subclasses then edit the damage or the flags in place, so later handlers see the result.
 */
#include "effects/equipment/ShieldRules.h"

#include "battle/Effect.h"

namespace Quorin {

void ActBeforeCalculateDhpAndDes::OnAttached() {
    Listen(Battle().BeforeCalculateDhpAndDes,
           [this](Warrior* attacker, Warrior* target, DamageMap& damage, PerDamage<bool>& straightToHP) {
               if (ServesLivingHero(AsAttacker ? attacker : target)) ActOnCalculate(damage, straightToHP);
           });
}

namespace {

class BypassShieldBuff final : public ActBeforeCalculateDhpAndDes {
public:
    using ActBeforeCalculateDhpAndDes::ActBeforeCalculateDhpAndDes;

    void ActOnCalculate(DamageMap&, PerDamage<bool>& straightToHP) override {
        // Only these two flags are raised; the damage amounts stay as they are.
        straightToHP.Physic = straightToHP.Magic = true;
    }
};

/// Wipes out one type of damage.
class NotTypeDamageBuff final : public ActBeforeCalculateDhpAndDes {
public:
    NotTypeDamageBuff(Role role, Damage type) : ActBeforeCalculateDhpAndDes(role), NotType(type) {}

    const Damage NotType;

    // Physic 30 and Chaos 20 become 30 and 0 when `NotType` is Chaos.
    void ActOnCalculate(DamageMap& damage, PerDamage<bool>&) override { damage[NotType] = 0; }
};

} // namespace

// The role decides whether the same class works on damage dealt or on damage taken.
void RegisterShieldRules(EffectRegistry& registry) {
    using Role = ActBeforeCalculateDhpAndDes::Role;
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<BypassShieldBuff>("FightShd", Role::Attacker);
    equipment.AddAttr<BypassShieldBuff>("ShdNoUse", Role::Target);
    equipment.AddAttr<NotTypeDamageBuff>("NoChaos", Role::Target, Damage::Chaos);
    equipment.AddAttr<NotTypeDamageBuff>("NotChaos", Role::Attacker, Damage::Chaos);
    equipment.AddAttr<NotTypeDamageBuff>("NotMagic", Role::Attacker, Damage::Magic);
    equipment.AddAttr<NotTypeDamageBuff>("NotPhysic", Role::Attacker, Damage::Physic);
}

} // namespace Quorin
