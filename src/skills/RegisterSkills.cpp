#include "skills/RegisterSkills.h"

namespace Quorin {

// The families are declared here rather than in a header, so that a new one recompiles only this file.

// statuses/
void RegisterStatuses(EffectRegistry&);

// passives/
void RegisterTurnPassives(EffectRegistry&);
void RegisterReactionPassives(EffectRegistry&);
void RegisterAttackPassives(EffectRegistry&);
void RegisterDefencePassives(EffectRegistry&);
void RegisterTonics(EffectRegistry&);

// companions/
void RegisterMonsterCompanions(EffectRegistry&);

// bosses/
void RegisterAnger(EffectRegistry&);
void RegisterBossChannels(EffectRegistry&);
void RegisterPartPassives(EffectRegistry&);
void RegisterWorldDevastators(EffectRegistry&);

void RegisterSkills(EffectRegistry& registry) {
    // statuses/
    RegisterStatuses(registry);

    // passives/
    RegisterTurnPassives(registry);
    RegisterReactionPassives(registry);
    RegisterAttackPassives(registry);
    RegisterDefencePassives(registry);
    RegisterTonics(registry);

    // companions/
    RegisterMonsterCompanions(registry);

    // bosses/
    RegisterAnger(registry);
    RegisterBossChannels(registry);
    RegisterPartPassives(registry);
    RegisterWorldDevastators(registry);
}

} // namespace Quorin
