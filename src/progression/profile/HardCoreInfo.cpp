/*
 * Keeps the day count and the day's seed of a hard-core profile: the first seed comes from the
 * clock, and each later day's from the one before.
 */
#include "progression/profile/HardCoreInfo.h"

#include "data/ConfigManager.h"
#include "framework/Assert.h"
#include "framework/random/SRandom.h"
#include "progression/ProgressionHost.h"

namespace Quorin {

HardCoreInfo::HardCoreInfo() {
    const auto& spans = ConfigManager::Instance().GetHardCoreTimeSpan();
    FC::Assert(!spans.empty(), "Config/HardCoreSetting has no DaySpan");
    AddEffectTimeSpan = spans.front();
}

int HardCoreInfo::RandomSeed() {
    if (randomSeed == 0) randomSeed = SRandom(ProgressionHost::Instance().Clock.NextSeed()).Next();
    return randomSeed;
}

void HardCoreInfo::DayPass() {
    ++GameDay;
    // The next seed depends on the old one alone, not on the clock.
    randomSeed = SRandom(randomSeed).Next();
}

void HardCoreInfo::Sync() {
    BeginSync();
    SyncInt(randomSeed);
    SyncInt(GameDay);
    SyncDictSI(battleEffects);
    EndSync();
}

} // namespace Quorin
