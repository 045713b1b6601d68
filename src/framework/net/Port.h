#pragma once

#include <map>
#include <variant>

#include "framework/net/NetComponent.h"

namespace Quorin {

/// Dispatches on the op name at the head of each payload. An op has one handler; a frame with any other op closes its
/// connection.
class Port : public NetComponent {
public:
    using MessageHandler = std::function<void(const ConnectionPtr&, IReadableBuffer& data)>;
    /// The reply is sent as the handler returns.
    using ImmediateHandler = std::function<void(const ConnectionPtr&, IReadableBuffer& data, IWriteableBuffer& reply)>;
    /// The reply is sent by `end`, now or in a later tick, and can be written for as long as `end` is kept uncalled.
    /// `data` lasts only for the call.
    using DeferredHandler = std::function<void(const ConnectionPtr&, IReadableBuffer& data, IWriteableBuffer& reply,
                                               std::function<void()> end)>;

    void OnMessage(const std::string& op, MessageHandler handler) { Register(op, std::move(handler)); }
    void OnRequest(const std::string& op, ImmediateHandler handler) { Register(op, std::move(handler)); }
    void OnRequest(const std::string& op, DeferredHandler handler) { Register(op, std::move(handler)); }

    void OnMessage(const ConnectionPtr& connection, IReadableBuffer& data) override;

private:
    using Handler = std::variant<MessageHandler, ImmediateHandler, DeferredHandler>;

    void Register(const std::string& op, Handler handler);

    std::map<std::string, Handler> handlers;
};

/// The client's port for the account server. With only one peer, its handlers need not take the connection.
class ServerPort : public Port {
public:
    using Port::OnMessage;
    using Port::OnRequest;

    void OnMessage(const std::string& op, std::function<void(IReadableBuffer& data)> handler);
    void OnRequest(const std::string& op, std::function<void(IReadableBuffer& data, IWriteableBuffer& reply)> handler);
};

} // namespace Quorin
