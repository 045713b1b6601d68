#pragma once

#include <string>

#include "client/shell/views/NetworkedView.h"
#include "framework/net/Connection.h"

namespace Quorin {

class GameCore;

/// The base of the account's two managers, which can also talk to the in-process server.
class GameManager : public INetworkModule {
public:
    using Writer = std::function<void(IWriteableBuffer&)>;

    explicit GameManager(Quorin::GameCore& core) : GameCore(core) {}

    Quorin::GameCore& GameCore;
    std::string Name;

    virtual void Init() {}
    virtual std::string ToModuleName() const { return "Player"; }

    void Request(std::string_view op, const Writer& write, ReplyCallback onReply,
                 const ExpiryCallback& onExpired = {}) const;
    void Send(std::string_view op, const Writer& write) const;
};

} // namespace Quorin
