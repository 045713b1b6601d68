#pragma once

#include "client/account/GameManager.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class GamePlayerInfos;

/// The cloud save: a copy of all slots, with their tasks, on the account server. Every callback may be empty.
class GamedataManger final : public GameManager, public SingleInstance<GamedataManger> {
public:
    /// Receives a `LoginCode`.
    using OnResult = std::function<void(const std::string& code)>;

    using GameManager::GameManager;

    /// The local slots, as last read for an upload.
    std::shared_ptr<GamePlayerInfos> Loacal;
    /// The cloud's, as last received for this account. May be null.
    std::shared_ptr<GamePlayerInfos> Romote;

    // These two tell the player how it went.
    void UpLoadData(Action success, Action fail);
    void DownLoadData(Action success, Action fail);

    /// Sends `Loacal`.
    void UpLodaData(OnResult result);
    /// Into `Romote`.
    void DownLoadData(OnResult result);
    /// Replaces the local slots by `Romote`.
    void OverrideLocalGamedada(Action success, Action fail);

private:
    /// Behind the wait mask. `read` says whether it worked, or throws.
    void Transfer(std::string_view op, const std::function<void(IWriteableBuffer&, const std::string& id)>& write,
                  std::function<bool(IReadableBuffer&)> read, const char* successCode, const char* failureCode,
                  OnResult result);
};

} // namespace Quorin
