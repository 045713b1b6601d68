#pragma once

#include <set>

#include "framework/account/AccountProtocol.h"
#include "framework/components/Core.h"
#include "framework/net/Connection.h"
#include "standins/AccountStore.h"

namespace Quorin {

/// Takes the place of the account server: the same protocol over the same transport, but inside the game and on
/// loopback only. It limits nobody's play time, and keeps no real name or ID number.
class LocalAccountServer final : public Component, public IFrameDrived {
public:
    static constexpr char Address[] = "127.0.0.1";

    /// Throws if it cannot make its folder or listen.
    LocalAccountServer(const Clock& clock, const std::filesystem::path& dataFolder);

    int ListeningPort() const { return listeningPort; }
    AccountStore& Accounts() { return store; }
    void OnTimeElapsed(int te) override;

private:
    struct Login {
        std::string Version;
        std::string DeviceID;
        LoginType Type = LoginType::Normal;
        std::string ID;
        std::string Password;
        int Platform = 0;
    };

    void OnLogin(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply);
    void OnCertificate(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply);
    void OnLogOut(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply);
    void OnUpload(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply);
    void OnDownload(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply);
    void OnHeartbeat(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply);

    /// The code with which the login is refused, or null. `account` is null for a new ID.
    const char* RefusalOf(const Login& login, const StoredAccount* account) const;
    std::shared_ptr<StoredAccount> NewAccount(const Login& login) const;
    /// Null also when it is unreadable, which must not lock the player out of the local saves.
    std::shared_ptr<CloadData> CloudSaveOf(const std::string& id) const;
    std::int64_t Ticks() const;

    const Clock& clock;
    AccountStore store;
    Core core;
    int listeningPort = 0;
    /// Since the program started. These may reconnect without their password.
    std::set<std::string> entered;
};

} // namespace Quorin
