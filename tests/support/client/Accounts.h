#pragma once

#include <functional>
#include <map>

#include "engine/system/CredentialStore.h"
#include "framework/account/AccountProtocol.h"

namespace Quorin {

/// While it lives, the game leaves the desktop's keyring alone.
class MemoryCredentials final : public CredentialStore {
public:
    std::map<std::string, std::string> Secrets;

    std::optional<std::string> Get(const std::string& key) const override {
        return Secrets.contains(key) ? std::optional(Secrets.at(key)) : std::nullopt;
    }
    void Set(const std::string& key, const std::string& secret) override { Secrets[key] = secret; }
    void Delete(const std::string& key) override { Secrets.erase(key); }
};

/// Like `Driver::WaitUntil`, but at first slowly enough for sockets and the resolver's thread, which keep real time.
[[nodiscard]] bool AwaitNetwork(const std::function<bool()>& condition, float seconds = 10);

/// Gives the reason of a failure, or nothing.
std::string TryLogIn(LoginType type, const std::string& id, const std::optional<std::string>& password = std::nullopt);
/// At the game's own server, and without the tip that follows.
void LogInLocally(const std::string& id = "player");

} // namespace Quorin
