/*
 * Binds a skill to its owner's battle and reaches the map and the PVE battle through it.
 */
#include "battle/frames/Skill.h"

#include <stdexcept>

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

// The battle is looked up once, here; an owner that gets one later does not pass it on.
Skill::Skill(Warrior* owner) : Owner(owner), battle(owner && owner->HasBattle() ? &owner->Battle() : nullptr) {}

BattlePVE& Skill::BT() const {
    return Battle().PVE();
}

BattleMap& Skill::Map() const {
    return Battle().Map();
}

Quorin::Battle& Skill::ThrowNoBattle() const {
    throw std::logic_error("the skill has no battle: " + ID);
}

} // namespace Quorin
