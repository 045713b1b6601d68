#pragma once

#include "battle/damage/Wraps.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"

namespace Quorin {

/// A boss's great spell: it takes two interruptions to break, and ends in one strike on many.
class BossChannel : public Channeling, public ISkillWithAXY, public ISkillWithDirectDamage {
public:
    BossChannel(Warrior* owner, int turns, Damage type, ISkillWithAXY strength);

    void OnChannelingEnd() override;

private:
    /// Every enemy, unless a spell says otherwise.
    virtual Targets Victims() const;
};

/// Cannot be interrupted while a maid stands and a part of the boss lends it her protection.
class CatastropheBuff final : public BossChannel {
public:
    explicit CatastropheBuff(Warrior* owner) : BossChannel(owner, 2, Damage::Chaos, {.X = 300, .Y = 300}) {}

    bool Interruptable() const override;
};

} // namespace Quorin
