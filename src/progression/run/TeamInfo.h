#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// What the player has chosen to set out with.
class TeamInfo final : public SerializableData {
public:
    std::string Faction;
    std::vector<std::string> Heros;
    /// Equipment IDs, by slot.
    std::vector<std::optional<std::string>> Equips;
    /// The officer.
    std::optional<std::string> AwardCard;

protected:
    void Sync() override {
        BeginSync();
        SyncString(Faction);
        SyncArrayString(Heros);
        SyncArrayString(Equips);
        SyncString(AwardCard);
        EndSync();
    }
};

} // namespace Quorin
