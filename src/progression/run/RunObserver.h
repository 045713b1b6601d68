#pragma once

#include <string>

#include "data/Enums.h"

namespace Quorin {

class ITrialElem;
class Player;
class PlayerInfo;

/// What the rules of a run report to tasks and achievements. It only watches: nothing here may change the run.
/// All reports but `CheckOnSelectAwardCard` come from the client's copy alone.
class RunObserver {
public:
    virtual ~RunObserver() = default;

    /// The client core's; without one, an observer that ignores everything.
    static RunObserver& Current();
    /// The same, but deaf unless `run` is the one that the player is playing.
    static RunObserver& Of(const PlayerInfo& run);

    // For achievements

    /// A hero or a piece of equipment has joined the run.
    virtual void CheckOnGetItemInGame(const ITrialElem&) {}
    virtual void CheckOnSelectAwardCard(const std::string& /*officerID*/) {}
    virtual void CheckOnUseCardFunc(const std::string& /*cardID*/) {}
    /// The summary has paid out what the run gathered.
    virtual void CheckOnSummary(Player&) {}

    // For tasks

    virtual void HeroHealthStateChange(HeroHealtyState /*from*/, HeroHealtyState /*to*/) {}
    /// A run whose map is finished is about to be dropped.
    virtual void CheckOnGameEnd(Player&) {}
};

} // namespace Quorin
