#pragma once

#include "progression/achievements/Achievement.h"

namespace Quorin::Achievements {

/// One of the achievements that a single event decides; null for any other type.
std::unique_ptr<Achievement> CreatePlain(AchievementType type);

} // namespace Quorin::Achievements
