#pragma once

#include <string_view>

#include "battle/frames/Capabilities.h"
#include "battle/frames/NpcActiveSkill.h"
#include "battle/units/Warrior.h"

namespace Quorin {

/// What a monster's attack deals unless the skill table says otherwise, and the companion that adds its side effects.
struct Blow {
    Damage Type;
    int X = 0;
    int Y = 0;
    std::string_view Companion = {};
};

class MonsterAttack : public NpcActiveSkill, public ISkillWithAXY, public ISkillWithDirectDamage {
public:
    MonsterAttack(Warrior* owner, const Blow& blow)
        : NpcActiveSkill(owner),
          ISkillWithAXY{.X = blow.X, .Y = blow.Y},
          ISkillWithDirectDamage{blow.Type},
          companion(blow.Companion) {}

    std::string_view WithBuffType() const final { return companion; }

private:
    std::string_view companion;
};

/// Allows a skill twice in a battle: when its owner is down to two thirds of its health, and to one third.
struct WoundThresholds {
    bool Trigger66 = false;
    bool Trigger33 = false;

    bool Due(const Warrior* owner) const {
        return (!Trigger66 && owner->HPPercent() < 66) || (!Trigger33 && owner->HPPercent() <= 32);
    }
    void Spend() { (Trigger66 ? Trigger33 : Trigger66) = true; }
};

} // namespace Quorin
