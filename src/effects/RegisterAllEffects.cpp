/*
 * Builds one EffectRegistry by passing it by reference to one registration function per family, so
 * that all of them add their IDs to the same object. Control runs straight down through skills,
 * heroes, equipment, enchantments and run effects, and the filled registry goes back to the
 * caller. The order counts between the equipment and the enchantments, because an enchantment may
 * be registered as being like an attribute that the equipment has registered.
 */
#include "effects/RegisterAllEffects.h"

#include "skills/RegisterSkills.h"

namespace Quorin {

// The families are declared here rather than in a header, so that a new one recompiles only this file.

// skills/
void RegisterMonsterStrikes(EffectRegistry&);
void RegisterMonsterAreaAttacks(EffectRegistry&);
void RegisterMonsterRituals(EffectRegistry&);

// heroes/
void RegisterHeroes(EffectRegistry&);

// equipment/
void RegisterAttackTriggers(EffectRegistry&);
void RegisterDamageScaling(EffectRegistry&);
void RegisterShieldRules(EffectRegistry&);
void RegisterGrants(EffectRegistry&);
void RegisterPotionEffects(EffectRegistry&);
void RegisterDamageModifiers(EffectRegistry&);
void RegisterCritEffects(EffectRegistry&);
void RegisterCounterEffects(EffectRegistry&);
void RegisterHealthEffects(EffectRegistry&);
void RegisterStatusEffects(EffectRegistry&);
void RegisterResourceEffects(EffectRegistry&);

// enchantments/
void RegisterAttackEnchantments(EffectRegistry&);
void RegisterDefenceEnchantments(EffectRegistry&);
void RegisterBlendedEnchantments(EffectRegistry&);
void RegisterSpecialEnchantments(EffectRegistry&);

// run/
void RegisterBattleWideBuffs(EffectRegistry&);
void RegisterTrialEffects(EffectRegistry&);

// A new family needs both a declaration above and a call in here. With the declaration alone the
// program still builds, but this function leaves the family's IDs out.
EffectRegistry RegisterAllEffects() {
    EffectRegistry registry;
    RegisterSkills(registry);

    // skills/
    RegisterMonsterStrikes(registry);
    RegisterMonsterAreaAttacks(registry);
    RegisterMonsterRituals(registry);

    // heroes/
    RegisterHeroes(registry);

    // equipment/
    RegisterAttackTriggers(registry);
    RegisterDamageScaling(registry);
    RegisterShieldRules(registry);
    RegisterGrants(registry);
    RegisterPotionEffects(registry);
    RegisterDamageModifiers(registry);
    RegisterCritEffects(registry);
    RegisterCounterEffects(registry);
    RegisterHealthEffects(registry);
    RegisterStatusEffects(registry);
    RegisterResourceEffects(registry);

    // enchantments/, after the attributes whose buffs they share
    RegisterAttackEnchantments(registry);
    RegisterDefenceEnchantments(registry);
    RegisterBlendedEnchantments(registry);
    RegisterSpecialEnchantments(registry);

    // run/
    RegisterBattleWideBuffs(registry);
    RegisterTrialEffects(registry);

    // Returned by value, so the caller owns the registry and each call builds a fresh one.
    return registry;
}

} // namespace Quorin
