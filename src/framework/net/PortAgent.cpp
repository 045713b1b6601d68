/*
 * Sends messages to a named component over one stored connection, handing both to NetUtils with
 * each call. RequestNoRepeat also keeps a set of the ops in flight, which the reply or the expiry
 * clears.
 */
#include "framework/net/PortAgent.h"

#include <stdexcept>

namespace Quorin {

void NetComponentAgent::Setup(ConnectionPtr connection, std::string componentName) {
    conn = std::move(connection);
    compName = std::move(componentName);
}

Responser NetComponentAgent::CreateResponser() const {
    if (!conn) throw std::logic_error("the agent for '" + compName + "' has no connection");
    return CreateResponser(conn);
}

void PortAgent::Send(std::string_view op, const PayloadWriter& write) const {
    NetUtils::Send(op, compName, write, {conn});
}

void PortAgent::Request(std::string_view op, const PayloadWriter& write, ReplyCallback onReply) const {
    NetUtils::Request(op, compName, write, std::move(onReply), conn);
}

void PortAgent::Request(std::string_view op, const PayloadWriter& write, ReplyCallback onReply,
                        ExpiryCallback onExpired) const {
    NetUtils::Request(op, compName, write, std::move(onReply), std::move(onExpired), conn);
}

void PortAgent::RequestNoRepeat(const std::string& op, const PayloadWriter& write, ReplyCallback onReply) {
    // A repeat returns here, so its payload is never written and its callback never called.
    if (!pending->insert(op).second) return;
    const auto release = [pending = pending, op] { pending->erase(op); };
    Request(
        op, write,
        [release, onReply = std::move(onReply)](IReadableBuffer& reply) {
            // The op is released before the callback runs, so the callback may request the same op
            // again at once.
            release();
            if (onReply) onReply(reply);
        },
        [release](bool) { release(); });
}

} // namespace Quorin
