/*
 * Hooks the Artisan passive's Recycle handler to the "Recycle" rune when called.
 */
#include "battle/factories/EffectRegistry.h"
#include "skills/passives/Artisan.h"

namespace Quorin {

void RegisterPassiveRunes(EffectRegistry& registry) {
    registry.Runes.Switch("Recycle", 2, &Artisan::Recycle);
}

} // namespace Quorin
