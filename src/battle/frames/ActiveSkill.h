#pragma once

#include <string>
#include <string_view>

#include "battle/frames/Skill.h"

namespace Quorin {

/// A skill that is cast. `BattlePVE::FireSkill` checks and pays for it; `Fire` is only the effect.
class ActiveSkill : public Skill {
public:
    explicit ActiveSkill(Warrior* owner) : Skill(owner) {}

    /// "EN" for energy, or "HP" for a percentage of the owner's maximum health.
    std::string CostType = "EN";
    /// The companion, once the owner has taken the skill.
    BuffWithOwner* WithBuff = nullptr;

    virtual int FireCost() const { return fireCost; }
    virtual void SetFireCost(int cost) { fireCost = cost; }
    /// The ID of the companion buff that comes with the skill; empty for none.
    virtual std::string_view WithBuffType() const { return {}; }

    virtual void Fire() = 0;

private:
    int fireCost = 0;
};

} // namespace Quorin
