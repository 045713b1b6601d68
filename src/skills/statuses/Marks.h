#pragma once

#include "battle/frames/CountDownBuff.h"

namespace Quorin {

/// Whoever hits its owner is healed and armed with an `ArcaneWeapon`, which the fields describe.
class ArcaneMark final : public CountDownBuffWithOwner {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

    int ArcaneWeaponDamage = 0;
    bool ArcaneWeaponChaosDamage = false;
    /// Doubles the weapon's damage.
    bool OnlyAddBuff2Charles = false;

    void OnAttached() override;

private:
    void OnAfterDamaged(AttackerWrap* atker, TargetWrap& target);
};

// The others have no rule of their own: the skills that put them on a unit look for them.

class AssassinMark final : public CountDownBuffWithOwner {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
};

class HuntingMark final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;
};

class Intergrowth final : public CountDownBuffWithOwner {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

    /// The unit that takes a share of the owner's damage, and that share.
    Warrior* byWarrior = nullptr;
    int damagePercent = 0;
};

} // namespace Quorin
