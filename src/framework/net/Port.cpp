/*
 * Routes each payload by its leading op name to the one handler registered for it, and the kind of
 * handler decides the reply. A one-way handler gets no reply frame. For a request the frame is
 * begun before the handler runs, then ended on return or by the callback that a deferred handler
 * receives.
 */
#include "framework/net/Port.h"

#include <stdexcept>

#include "framework/Log.h"

namespace Quorin {

void Port::OnMessage(const ConnectionPtr& connection, IReadableBuffer& data) {
    const std::string op = data.ReadStringOrEmpty();
    const auto found = handlers.find(op);
    if (found == handlers.end()) {
        const std::string reason = "unhandled message '" + Log::Excerpt(op) + "' in " + Name.value_or("");
        connection->Close(reason);
        throw std::runtime_error(reason);
    }
    if (const auto* oneWay = std::get_if<MessageHandler>(&found->second)) {
        (*oneWay)(connection, data);
        return;
    }

    const Responser responser = CreateResponser(connection);
    const FrameWriter reply = responser.BeginResponse();
    if (const auto* deferred = std::get_if<DeferredHandler>(&found->second)) {
        // All copies of `end` let go of the writer together: by a second call the pool may have lent it out again.
        const auto unsent = std::make_shared<FrameWriter>(reply);
        (*deferred)(connection, data, *reply, [responser, unsent] { responser.End(std::exchange(*unsent, nullptr)); });
    } else {
        std::get<ImmediateHandler>(found->second)(connection, data, *reply);
        responser.End(reply);
    }
}

void Port::Register(const std::string& op, Handler handler) {
    // When the op is taken, try_emplace leaves the first handler in place, so the throw costs no
    // earlier registration.
    if (!handlers.try_emplace(op, std::move(handler)).second) {
        throw std::runtime_error("message: " + op + " has already register");
    }
}

void ServerPort::OnMessage(const std::string& op, std::function<void(IReadableBuffer&)> handler) {
    // The wrapper takes the connection too, so overload resolution picks the inherited
    // registration instead of calling this method again.
    OnMessage(op, [handler = std::move(handler)](const ConnectionPtr&, IReadableBuffer& data) { handler(data); });
}

void ServerPort::OnRequest(const std::string& op, std::function<void(IReadableBuffer&, IWriteableBuffer&)> handler) {
    OnRequest(op, [handler = std::move(handler)](const ConnectionPtr&, IReadableBuffer& data, IWriteableBuffer& reply) {
        handler(data, reply);
    });
}

} // namespace Quorin
