#pragma once

#include <string>

#include "battle/Forward.h"

/// Which animation a blow is. The skill is null for a normal attack.
namespace Quorin::AttackAniNames {

std::string InCloseUp(const Warrior& attacker, const Skill* skill);
std::string OnMap(const Warrior& attacker, const Skill* skill);
/// The animation whose length the queue waits for, unless the attacker has one named after the skill.
std::string AwaitedOnMap(const Warrior& attacker, const Skill* skill);

} // namespace Quorin::AttackAniNames
