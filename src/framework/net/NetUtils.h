#pragma once

#include <vector>

#include "framework/net/Connection.h"

/// Whole messages and requests in one call. Connections and callbacks may be null.
namespace Quorin::NetUtils {

using PayloadWriter = std::function<void(IWriteableBuffer& payload)>;

/// Hears of requests that take no expiry callback and could not be sent.
inline ExpiryCallback OnRequestExpired;

/// Runs `write` once, whatever the number of connections.
void Broadcast(std::string_view op, std::string_view target, const PayloadWriter& write,
               const std::vector<ConnectionPtr>& connections, const ConnectionPtr& excluded);
void Broadcast(std::string_view op, std::string_view target, const PayloadWriter& write,
               const ConnectionPtr& connection);
void Send(std::string_view op, std::string_view target, const PayloadWriter& write,
          const std::vector<ConnectionPtr>& connections);

/// Without a live connection, a request expires at once.
void Request(std::string_view op, std::string_view target, const PayloadWriter& write, ReplyCallback onReply,
             const ConnectionPtr& connection);
void Request(std::string_view op, std::string_view target, const PayloadWriter& write, ReplyCallback onReply,
             ExpiryCallback onExpired, const ConnectionPtr& connection);

} // namespace Quorin::NetUtils
