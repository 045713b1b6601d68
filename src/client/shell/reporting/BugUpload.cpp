/*
 * Packs files and an optional replay into one block of bytes and pushes it to the first address
 * that takes all of it. The two halves share only those bytes. Underneath, a callback-driven
 * socket is made to block: each attempt gets its own loop and socket, and the loop is polled until
 * the callback reports. A failed attempt ends as an exception, which becomes a message before the
 * next address is tried.
 */
#include "client/shell/reporting/BugUpload.h"

#include <arpa/inet.h>

#include <thread>

#include "battle/messages/BattleReplay.h"
#include "framework/Assert.h"
#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/WriteBuffer.h"
#include "framework/net/Socket.h"

namespace Quorin::BugUpload {
namespace {

// Granted afresh to the connect and to each partial send, so a large payload may take far longer
// in total.
constexpr std::chrono::milliseconds Patience{1000};

/// Starts an operation and waits for its completion. Throws when it fails or takes too long.
void Await(SocketLoop& loop, const std::function<void(Socket::Connected done)>& begin) {
    // Two levels: empty until the callback runs, then holding a reason that is itself empty on
    // success.
    std::optional<FailureReason> result;
    begin([&result](const FailureReason& failure) { result.emplace(failure); });
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (loop.Poll(); !result; loop.Poll()) {
        FC::Assert(std::chrono::steady_clock::now() < deadline, "timed out");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (*result) throw std::runtime_error(**result);
}

void SendTo(const std::string& address, int port, ByteView rest) {
    in_addr parsed{};
    FC::Assert(inet_pton(AF_INET, address.c_str(), &parsed) == 1, "not an IPv4 address: " + address);

    SocketLoop loop;
    Socket socket(loop);
    Await(loop, [&](auto done) { socket.ResolveAndBeginConnect(address, port, AddressFamily::InterNetwork, done); });
    while (!rest.empty()) {
        Await(loop, [&](auto done) {
            socket.BeginSend(rest, [&rest, done](std::size_t count, const FailureReason& failure) {
                // A send may take only part: of 1000 bytes, 600 may go first and 400 in a second
                // round. Only this view shrinks, so the next address still gets the whole payload.
                rest = rest.subspan(count);
                done(failure);
            });
        });
    }
    socket.Close();
}

void WriteBlock(WriteBuffer& writer, const Bytes& block) {
    writer.WriteCount(block.size());
    writer.Write(block);
}

} // namespace

Bytes BuildPayload(const std::vector<Attachment>& attachments, const BattleReplay* replay) {
    WriteBuffer payload;
    // The count stands first but is known last: with three attachments, one of them missing, 2 is
    // filled in after the loop.
    const int countSlot = payload.ReserveInt();
    int count = 0;
    for (const auto& [type, name, file] : attachments) {
        const auto content = std::filesystem::is_regular_file(file) ? Files::ReadBytes(file) : std::nullopt;
        // Skipped before anything of it is written, so count and entries agree.
        if (!content) continue;
        payload.Write(static_cast<int>(type));
        payload.Write(name);
        WriteBlock(payload, *content);
        ++count;
    }
    payload.UnreserveInt(countSlot, count);

    WriteBuffer replayBlock;
    if (replay) BufferExtension::Write(replayBlock, *replay);
    // Without a replay the block is still written, with a count of zero.
    WriteBlock(payload, replayBlock.Data());
    return payload.Data();
}

Outcome Send(const std::vector<std::string>& addresses, int port, const Bytes& payload) {
    Outcome outcome;
    for (auto address = addresses.begin(); !outcome.Sent && address != addresses.end(); ++address) {
        outcome.Messages.push_back("trying sending to " + *address);
        try {
            SendTo(*address, port, payload);
            outcome.Sent = true;
        } catch (const std::exception& error) {
            outcome.Messages.push_back(std::string(error.what()) + "\n");
        }
    }
    return outcome;
}

} // namespace Quorin::BugUpload
