#pragma once

#include <optional>
#include <string>

#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// The envelope of a cloud save.
class CloadData final : public SerializableData {
public:
    std::optional<std::string> UID;
    DateTime SaveTime;
    /// A `GamePlayerInfos`, little-endian as in a save file, whatever the order of the envelope.
    std::optional<Bytes> PlayerData;

protected:
    void Sync() override {
        BeginSync();
        SyncString(UID);
        SyncDateTime(SaveTime);
        SyncArrayByte(PlayerData);
        EndSync();
    }
};

} // namespace Quorin
