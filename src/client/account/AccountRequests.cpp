/*
 * Writes and reads the account server's messages field by field and sends them with an expiry.
 * Each writer's order of calls is the message format, so it can change only together with the
 * reader at the other end. The readers check for null before they hand anything on, which lets
 * callers dereference the result.
 */
#include "client/account/AccountRequests.h"

#include "client/account/AccountHelper.h"
#include "client/shell/app/GameCore.h"
#include "framework/Assert.h"
#include "framework/account/CloadData.h"
#include "framework/account/UserInfo.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/net/ServerConnectionExt.h"
#include "progression/profile/GamePlayerInfos.h"

namespace Quorin::AccountRequests {

void Ask(Connection& connection, std::string_view op, const Writer& write, ReplyCallback onReply,
         std::function<void()> onExpired) {
    // Both lambdas share this flag through the pointer, so it outlives the call and a late reply
    // sees that the expiry has run.
    const auto expired = std::make_shared<bool>(false);
    const FrameWriter writer = ServerConnectionExt::Request2Srv(
        connection, op,
        [expired, onReply = std::move(onReply)](IReadableBuffer& reply) {
            // Called without a test for empty, unlike `onExpired`, so a caller has to pass a reply
            // callback.
            if (!*expired) onReply(reply);
        },
        [expired, onExpired = std::move(onExpired)](bool) {
            *expired = true;
            if (onExpired) onExpired();
        });
    // Runs before `Ask` returns, so a writer may capture its caller's locals by reference, as
    // `GamedataManger::Transfer` does.
    write(*writer);
    connection.End(writer);
}

void WriteLogin(IWriteableBuffer& writer, LoginType type, const std::string& id,
                const std::optional<std::string>& password) {
    writer.Write(AccountHelper::GetVersion());
    writer.Write(AccountHelper::GetPlatform());
    writer.Write(AccountHelper::GetDeviceID());
    writer.Write(AccountHelper::GetDeviceModel());
    writer.Write(static_cast<int>(type));
    writer.Write(id);
    writer.Write(password);
}

void WriteCertificate(IWriteableBuffer& writer, const std::string& id, int cheatAge, const std::string& name,
                      const std::string& idcard) {
    writer.Write(id);
    writer.Write(cheatAge);
    writer.Write(name);
    writer.Write(idcard);
}

void WriteUpload(IWriteableBuffer& writer, const std::string& id, const std::shared_ptr<GamePlayerInfos>& slots) {
    // The slots are serialized into a buffer of their own and travel as bytes inside the envelope;
    // `ReadCloudSave` unwraps them in the same two steps.
    WriteBuffer littleEndian;
    BufferExtension::Write(littleEndian, slots);
    CloadData envelope;
    envelope.SaveTime = GameCore::Instance().Clock.LocalNow();
    envelope.PlayerData = littleEndian.Data();
    writer.Write(id);
    BufferExtension::Write(writer, envelope);
}

Welcome ReadWelcome(IReadableBuffer& reader) {
    Welcome welcome;
    // The reason is in the message only after a false. Reading it after a true would eat the bytes
    // of the server time.
    if (const bool noLimit = reader.ReadBool(); !noLimit) welcome.Reason = reader.ReadString();
    welcome.ServerTime = reader.ReadLong();
    welcome.User = ReadUser(reader);
    return welcome;
}

std::shared_ptr<UserInfo> ReadUser(IReadableBuffer& reader) {
    auto user = BufferExtension::Read<UserInfo>(reader);
    FC::Assert(user != nullptr, "the account server sent no account");
    return user;
}

std::shared_ptr<GamePlayerInfos> ReadCloudSave(IReadableBuffer& reader) {
    const auto envelope = BufferExtension::Read<CloadData>(reader);
    // Tests the envelope before its data, and both before the dereference below.
    FC::Assert(envelope && envelope->PlayerData, "the account server sent no cloud save");
    RingBuffer littleEndian(*envelope->PlayerData);
    auto slots = BufferExtension::Read<GamePlayerInfos>(littleEndian);
    FC::Assert(slots != nullptr, "the cloud save is empty");
    return slots;
}

} // namespace Quorin::AccountRequests
