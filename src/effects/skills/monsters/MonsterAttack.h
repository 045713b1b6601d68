#pragma once

#include <string_view>

#include "battle/frames/Capabilities.h"
#include "battle/frames/NpcActiveSkill.h"
#include "battle/units/Boss.h"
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

/// The cells around the unit that `GetAroundTarget(1, ...)` and `GetAroundVacancy(1)` go over, visited without a list:
/// a boss checks its skills every turn.
template <class Visit>
void ForCellsBeside(const Warrior* unit, const Visit& visit) {
    if (const auto* boss = As<BossNpc>(unit)) {
        boss->ForAroundArea(1, false, [&](int x, int y) { visit(x, y); });
    } else {
        unit->ForAroundArea(1, visit);
    }
}

/// How many of those cells hold a unit that `counts`; a big one counts once for each of its cells there.
template <class Filter>
int CountBeside(const Warrior* unit, const Filter& counts) {
    int found = 0;
    ForCellsBeside(unit, [&](int x, int y) {
        const Warrior* other = unit->Map().GetAt(x, y);
        if (other && counts(other)) ++found;
    });
    return found;
}

} // namespace Quorin
