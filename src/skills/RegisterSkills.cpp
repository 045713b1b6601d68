#include "skills/RegisterSkills.h"

namespace Quorin {

// The families are declared here rather than in a header, so that a new one recompiles only this file.

// statuses/
void RegisterStatuses(EffectRegistry&);

// passives/
void RegisterArtisan(EffectRegistry&);

// companions/

// patterns/

// bosses/

void RegisterSkills(EffectRegistry& registry) {
    // statuses/
    RegisterStatuses(registry);

    // passives/
    RegisterArtisan(registry);

    // companions/

    // patterns/

    // bosses/
}

} // namespace Quorin
