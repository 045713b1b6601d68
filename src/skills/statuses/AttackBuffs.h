#pragma once

#include "battle/frames/Capabilities.h"
#include "battle/frames/CountDownBuff.h"

namespace Quorin {

/// Adds `DamageNum` to the basic damage of its owner's attacks and skills.
class ArcaneWeapon final : public CountDownBuffWithOwner,
                           public ISkillWithFixedDamage,
                           public Deals<Damage::Magic>,
                           public Helpful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

    void DoubleEffect() { DamageNum *= 2; }
    void OnAttached() override;
};

/// Its owner's attacks are critical on every target.
class Concentration final : public CountDownBuffWithOwner, public Helpful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

/// Ends when its owner has acted.
class TempBuffWithOwner : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;
    void OnAttached() override;
};

} // namespace Quorin
