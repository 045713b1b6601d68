#pragma once

#include "battle/Forward.h"
#include "battle/map/Cell.h"

namespace Quorin::KnockBack {

/// The cell straight behind the target as seen from the attacker.
Cell Destination(const Warrior* target, const Warrior* attacker);

/// Only an adjacent attacker pushes, never a boss or its parts, and only onto a free cell the target can stand on.
bool CanBeKnockedBack(Warrior* target, const Warrior* attacker);

} // namespace Quorin::KnockBack
