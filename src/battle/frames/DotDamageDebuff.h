#pragma once

#include "battle/frames/Capabilities.h"
#include "battle/frames/CountDownBuff.h"

namespace Quorin {

/// Deals `Percent` of the owner's maximum health, per layer, at the end of each of its team's turns.
class DotDamageDebuff : public CountDownBuffWithOwner,
                        public ISkillWithDotDamage,
                        public ISkillWithMaxHpPercentDamage,
                        public Harmful {
public:
    DotDamageDebuff(Warrior* owner, Damage type, int percent)
        : CountDownBuffWithOwner(owner), ISkillWithDotDamage{type}, ISkillWithMaxHpPercentDamage{percent} {}

    void OnAttached() override;
};

} // namespace Quorin
