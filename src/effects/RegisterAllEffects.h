#pragma once

#include "battle/factories/EffectRegistry.h"

namespace Quorin {

/// Every class that the game's data can name, for the skill factory.
EffectRegistry RegisterAllEffects();

} // namespace Quorin
