#pragma once

namespace Quorin {

/// `AuraOfRegrowth`, whose rune turns it against the enemy. A task counts its matches in that state.
struct ISkillWithAuraOfDoom {
    bool AuraOfDoom = false;
};

} // namespace Quorin
