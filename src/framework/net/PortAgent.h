#pragma once

#include <set>

#include "framework/net/NetComponent.h"
#include "framework/net/NetUtils.h"

namespace Quorin {

/// Stands in locally for a component on the other side of one connection.
class NetComponentAgent : public NetComponent {
public:
    void Setup(ConnectionPtr connection) { conn = std::move(connection); }
    void Setup(ConnectionPtr connection, std::string componentName);
    const std::string& ServerComponentName() const { return compName; }

    using NetComponent::CreateResponser;
    Responser CreateResponser() const;

protected:
    ConnectionPtr conn;
    std::string compName;
};

/// Stands in for a remote `Port`.
class PortAgent : public NetComponentAgent {
public:
    using PayloadWriter = NetUtils::PayloadWriter;

    void Reset(ConnectionPtr connection) { Setup(std::move(connection)); }

    void Send(std::string_view op, const PayloadWriter& write) const;
    void Request(std::string_view op, const PayloadWriter& write, ReplyCallback onReply) const;
    void Request(std::string_view op, const PayloadWriter& write, ReplyCallback onReply,
                 ExpiryCallback onExpired) const;
    /// Does nothing while an earlier one of the same op has neither been answered nor expired.
    void RequestNoRepeat(const std::string& op, const PayloadWriter& write, ReplyCallback onReply);

private:
    /// Shared with the requests in flight, which may outlive the agent.
    std::shared_ptr<std::set<std::string>> pending = std::make_shared<std::set<std::string>>();
};

} // namespace Quorin
