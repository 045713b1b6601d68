/*
 * Sends whole messages and requests, each payload being the operation name followed by whatever
 * the caller's writer adds. Everything that goes out passes through `Finish`, which completes a
 * frame just begun and ends it. The forms for several connections reduce to the one for a single
 * connection.
 */
#include "framework/net/NetUtils.h"

namespace Quorin::NetUtils {
namespace {

bool IsLive(const ConnectionPtr& connection) {
    return connection && connection->IsConnected();
}

void Finish(Connection& connection, const FrameWriter& writer, std::string_view op, const PayloadWriter& write) {
    writer->Write(op);
    if (write) write(*writer);
    connection.End(writer);
}

} // namespace

void Broadcast(std::string_view op, std::string_view target, const PayloadWriter& write,
               const std::vector<ConnectionPtr>& connections, const ConnectionPtr& excluded) {
    // Uses the byte order of the frame writers, because these bytes are copied into each frame
    // unchanged.
    WriteBuffer fields(true);
    if (write) write(fields);
    const PayloadWriter copy = [bytes = fields.Data()](IWriteableBuffer& payload) { payload.Write(bytes); };
    for (const ConnectionPtr& connection : connections) {
        if (connection != excluded) Broadcast(op, target, copy, connection);
    }
}

void Broadcast(std::string_view op, std::string_view target, const PayloadWriter& write,
               const ConnectionPtr& connection) {
    // Checks only for null: a closed connection still gets its frame, which then goes nowhere.
    if (connection) Finish(*connection, connection->BeginSend(target), op, write);
}

void Send(std::string_view op, std::string_view target, const PayloadWriter& write,
          const std::vector<ConnectionPtr>& connections) {
    // With null as the excluded connection, no actual connection is left out.
    Broadcast(op, target, write, connections, nullptr);
}

// Both branches of the conditional give an `ExpiryCallback`, so the call selects the overload
// below and does not recurse.
void Request(std::string_view op, std::string_view target, const PayloadWriter& write, ReplyCallback onReply,
             const ConnectionPtr& connection) {
    // A request that does go out is left to the transport's own fallback.
    Request(op, target, write, std::move(onReply), IsLive(connection) ? nullptr : OnRequestExpired, connection);
}

void Request(std::string_view op, std::string_view target, const PayloadWriter& write, ReplyCallback onReply,
             ExpiryCallback onExpired, const ConnectionPtr& connection) {
    if (IsLive(connection)) {
        Finish(*connection, connection->BeginRequest(target, std::move(onReply), std::move(onExpired)), op, write);
    } else if (onExpired) {
        // False reports that there is no live connection. No frame is begun, so no sequence number
        // is used and `onReply` is never called.
        onExpired(false);
    }
}

} // namespace Quorin::NetUtils
