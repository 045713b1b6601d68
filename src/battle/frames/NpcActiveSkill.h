#pragma once

#include <functional>

#include "battle/frames/ActiveSkill.h"

namespace Quorin {

/// A monster's skill, which picks its own target.
class NpcActiveSkill : public ActiveSkill {
public:
    using ActiveSkill::ActiveSkill;
    using Finder = Warrior* (NpcActiveSkill::*)() const;

    /// Whether the AI may cast it now.
    virtual bool Available() { return true; }
    virtual bool InAttackRange(Warrior* /*target*/) { return true; }

    /// The owner's taunter if there is one and it counts, or else what the finder gives.
    virtual Warrior* FindTarget(bool includeTaunt, const std::function<Warrior*()>& finder);
    Warrior* FindTarget(bool includeTaunt, Finder finder);

    /// The living enemies, shuffled; a big one is listed once per cell.
    Warriors FindRandomTargets() const;

    // Each gives a living enemy, the first in scan order among equals, or null. A search for the most finds nobody
    // whose value is 0.
    Warrior* FindTatgetByDist(bool nearest) const;
    Warrior* FindNearestTarget() const { return FindTatgetByDist(true); }
    Warrior* FindFarestTarget() const { return FindTatgetByDist(false); }
    Warrior* FindTargetByHP(bool least) const;
    Warrior* FindMinHPTarget() const { return FindTargetByHP(true); }
    Warrior* FindMaxHPTarget() const { return FindTargetByHP(false); }
    Warrior* FindTargetByARM(bool least) const;
    Warrior* FindMinARMTarget() const { return FindTargetByARM(true); }
};

} // namespace Quorin
