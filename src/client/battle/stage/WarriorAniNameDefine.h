#pragma once

#include <string_view>

#include "battle/Forward.h"

/// The animations that every unit's skeleton has.
namespace Quorin::WarriorAniNameDefine {

inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view AngerIdle = "AngerIdle";
inline constexpr std::string_view Anger = "Anger";
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view Hurt = "hurt";
inline constexpr std::string_view Die = "die";
inline constexpr std::string_view Skill = "skill";
inline constexpr std::string_view DirectMove = "directMove";
inline constexpr std::string_view Passive = "passive";

/// A boss in a rage stands differently, and its parts with it.
std::string_view IdleAni(const Warrior* unit);

} // namespace Quorin::WarriorAniNameDefine
