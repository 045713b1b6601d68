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

// enchantments/

// run/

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

    // enchantments/

    // run/

    return registry;
}

} // namespace Quorin
