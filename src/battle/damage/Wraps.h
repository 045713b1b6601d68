#pragma once

#include <span>
#include <vector>

#include "battle/Forward.h"
#include "battle/damage/Damage.h"
#include "battle/damage/Flags.h"

namespace Quorin {

/// A unit and the cell where it would be hit.
struct TargetInfo {
    Warrior* Target = nullptr;
    int TarX = -1;
    int TarY = -1;

    bool operator==(const TargetInfo&) const = default;
};

using Targets = std::vector<TargetInfo>;

/// The attacker's side of one attack. What hooks put here counts against every target.
struct AttackerWrap {
    Warrior* Attacker = nullptr;
    FlagSet Flags;
    Percents Multis;
    Percents AddMultis;
    /// There is no main target.
    bool IsAOE = false;
    int AttackX = -1;
    int AttackY = -1;

    bool Has(Flag flag) const { return Flags.Contains(flag); }
};

/// One target's side of one attack.
struct TargetWrap {
    explicit TargetWrap(Warrior* target, int x = -1, int y = -1) : Target(target), TarX(x), TarY(y) {}
    explicit TargetWrap(const TargetInfo& info) : TargetWrap(info.Target, info.TarX, info.TarY) {}

    Warrior* Target;
    FlagSet Flags;
    Percents Multis;
    Percents AddMultis;
    /// Splash: the target takes `Spurt` percent of the damage.
    bool IsSpurt = false;
    int Spurt = 0;
    CalcDamageResult Damages;
    /// The changes of health and energy shield; losses are negative.
    int dhp = 0;
    int des = 0;
    int TarX;
    int TarY;

    bool Has(Flag flag) const { return Flags.Contains(flag); }
    /// The health and shield that the hit takes.
    int Loss() const { return -(dhp + des); }
};

inline bool IsCritical(const AttackerWrap& atker, const TargetWrap& target) {
    return atker.Has(Flag::CriticalAttack) || target.Has(Flag::CriticalAttack);
}

/// The additional targets while hooks may still add and remove some.
using TargetList = std::vector<TargetWrap>;
/// The additional targets once they are settled. A handler that only reads them takes this for either kind of hook.
using TargetSpan = std::span<TargetWrap>;
/// All targets of an attack, the main one included.
using AllTargets = std::span<TargetWrap* const>;

/// The unit behind a wrap that may be missing, so that `UnitOf(main) == Owner` needs no null test.
inline Warrior* UnitOf(const TargetWrap* wrap) {
    return wrap ? wrap->Target : nullptr;
}
inline Warrior* UnitOf(const AttackerWrap* wrap) {
    return wrap ? wrap->Attacker : nullptr;
}

} // namespace Quorin
