#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/SingleInstance.h"
#include "framework/components/Core.h"
#include "framework/routines/Routine.h"
#include "progression/server/ComponentWithNetwork.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

/// May be empty.
using PayloadWriter = std::function<void(IWriteableBuffer&)>;
using ReplyReader = std::function<void(IReadableBuffer&)>;
/// Hears the reason in place of the reply, when the handler failed.
using RefusalReader = std::function<void(const std::string& reason)>;

/// The in-process server, which owns the copy of the profile that is saved. It is spoken to in bytes, like a remote
/// one.
class FakeServer final : public Core, public SingleInstance<FakeServer> {
public:
    FakeSessionContainer Store;

    /// Registers and initialises the four modules and the server's own rule managers.
    void Build();

    /// The payload is written at once; the module sees it at the loop's next step.
    void Send(std::string_view module, std::string_view op, const PayloadWriter& payload);
    /// `onReply` runs right after the handler. A handler that throws is logged, which files a bug report, and is
    /// answered with the refusal `Refusal::ServerError`: through `onRefused` when given, or else as a reply of a false
    /// flag and that reason, the form of every reply that begins with a flag.
    void Request(std::string_view module, std::string_view op, const PayloadWriter& payload, ReplyReader onReply,
                 RefusalReader onRefused = {});
    void Clear() { msgs.clear(); }

    /// Each step handles all that is queued, and all that this queues. A failure is logged and loses only its own
    /// entry.
    Routine Loop();

private:
    struct Entry {
        Bytes Block;
        ReplyReader OnReply; ///< Empty for a one-way message.
        RefusalReader OnRefused;
    };

    void Drain();
    /// Reads the module's name and the op's. Throws for a module that takes no messages.
    std::pair<ComponentWithNetwork&, std::string> Address(IReadableBuffer& data) const;
    void Handle(const Entry& entry) const;

    std::deque<Entry> msgs;
};

namespace FakeNetworkExt {

inline FakeServer& Srv() {
    return FakeServer::Instance();
}

inline void Send(const INetworkModule&, std::string_view module, std::string_view op, const PayloadWriter& payload) {
    Srv().Send(module, op, payload);
}

/// A local request never expires.
inline void Request(const INetworkModule&, std::string_view module, std::string_view op, const PayloadWriter& payload,
                    ReplyReader onReply, const std::function<void(bool)>& /*onExpired*/ = {}) {
    Srv().Request(module, op, payload, std::move(onReply));
}

} // namespace FakeNetworkExt
} // namespace Quorin
