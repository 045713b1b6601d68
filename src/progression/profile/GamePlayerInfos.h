#pragma once

#include <optional>

#include "progression/profile/Player.h"

namespace Quorin {

/// Every slot with its task file, by slot ID: the body of a cloud save.
class GamePlayerInfos final : public SerializableData {
public:
    /// An entry may hold no profile.
    Table<PlayerPtr> PlayerDatas;
    Table<std::optional<Bytes>> TaskDatas;

protected:
    void Sync() override {
        BeginSync();
        SyncDictSObj(PlayerDatas);
        SyncDicSArrBytes(TaskDatas);
        EndSync();
    }
};

} // namespace Quorin
