#pragma once

#include <optional>
#include <string>

#include "framework/account/AccountProtocol.h"
#include "framework/net/Connection.h"

namespace Quorin {

class CloadData;
class GamePlayerInfos;
class UserInfo;

/// The account server's messages, as the game and the developer tools both write and read them.
/// A reader throws on a short or broken reply, and changes nothing.
namespace AccountRequests {

using Writer = std::function<void(IWriteableBuffer&)>;

/// At most one of the two callbacks runs: a reply that comes after the expiry is dropped, since the player has been
/// told of the failure and has moved on.
void Ask(Connection& connection, std::string_view op, const Writer& write, ReplyCallback onReply,
         std::function<void()> onExpired);

/// All of "ReqLogin" but the platform at its end.
void WriteLogin(IWriteableBuffer& writer, LoginType type, const std::string& id,
                const std::optional<std::string>& password);
void WriteCertificate(IWriteableBuffer& writer, const std::string& id, int cheatAge, const std::string& name,
                      const std::string& idcard);
void WriteUpload(IWriteableBuffer& writer, const std::string& id, const std::shared_ptr<GamePlayerInfos>& slots);

/// What follows the first bool of an accepted login, up to the cloud save.
struct Welcome {
    /// An `AniGameInfoCode`; none when play is not limited.
    std::optional<std::string> Reason;
    std::int64_t ServerTime = 0;
    std::shared_ptr<UserInfo> User;
};

// None of these gives null.
Welcome ReadWelcome(IReadableBuffer& reader);
std::shared_ptr<UserInfo> ReadUser(IReadableBuffer& reader);
std::shared_ptr<GamePlayerInfos> ReadCloudSave(IReadableBuffer& reader);

} // namespace AccountRequests

} // namespace Quorin
