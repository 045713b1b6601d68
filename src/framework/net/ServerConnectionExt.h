#pragma once

#include "framework/net/Connection.h"

/// Frames for the account server. The caller writes the op's fields and hands the writer to `Connection::End`.
namespace Quorin::ServerConnectionExt {

/// The server's component that receives them; set at start-up.
inline std::string ServerMessageHandler;

inline FrameWriter Send2Srv(Connection& connection, std::string_view op) {
    FrameWriter writer = connection.BeginSend(ServerMessageHandler);
    writer->Write(op);
    return writer;
}

inline FrameWriter Request2Srv(Connection& connection, std::string_view op, ReplyCallback onReply,
                               ExpiryCallback onExpired = {}) {
    FrameWriter writer = connection.BeginRequest(ServerMessageHandler, std::move(onReply), std::move(onExpired));
    writer->Write(op);
    return writer;
}

} // namespace Quorin::ServerConnectionExt
