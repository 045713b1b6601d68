/*
 * Makes an achievement from its type by asking the plain factory and then the tracked one, and
 * defines the base saved form, which holds nothing but `Done`.
 */
#include "progression/achievements/Achievement.h"

#include "framework/Log.h"
#include "progression/achievements/PlainAchievements.h"
#include "progression/achievements/TrackedAchievements.h"

namespace Quorin {

std::unique_ptr<Achievement> Achievement::CreateAchievement(Quorin::AchievementType type) {
    if (auto plain = Achievements::CreatePlain(type)) return plain;
    if (auto tracked = Achievements::CreateTracked(type)) return tracked;
    Log::Info("type doesn't exist : " + EnumName(type));
    return nullptr;
}

void Achievement::Sync() {
    BeginSync();
    SyncBool(Done);
    EndSync();
}

} // namespace Quorin
