#pragma once

#include <string>

#include "framework/OrderedMap.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// The days of a hard-core profile. Every run of one day has the same seed, and the last battle grows with the days.
class HardCoreInfo final : public SerializableData {
public:
    HardCoreInfo();

    /// 0 until `RandomSeed` is first asked for, which only the server does.
    int randomSeed = 0;
    int GameDay = 0;
    /// Days between new effects. From the settings table, and not stored.
    int AddEffectTimeSpan = 0;
    /// What awaits in the last battle: effect to level.
    OrderedMap<std::string, int> battleEffects;

    int RandomSeed();
    int GetGameDay() const { return GameDay; }
    void DayPass();

protected:
    void Sync() override;
};

} // namespace Quorin
