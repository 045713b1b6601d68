#pragma once

#include <string_view>

#include "battle/Forward.h"

namespace Quorin::StateFactory {

/// Gives the unit the range, stats and buffs of a form. The caller records the form's name.
Warrior* Transform2State(Warrior* unit, std::string_view state);

} // namespace Quorin::StateFactory
