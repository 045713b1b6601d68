#pragma once

#include <memory>
#include <string>

#include "progression/requests/ClientCore.h"

namespace Quorin {

class Clock;
class Connection;

/// The client's components: the transport, the scheduler, the rule managers and the in-process server.
class GameCore final : public ClientCore {
public:
    static GameCore& Instance() { return dynamic_cast<GameCore&>(ClientCore::Instance()); }

    explicit GameCore(Quorin::Clock& clock) : Clock(clock) {}

    Quorin::Clock& Clock;
    /// To the account server; set at login.
    std::shared_ptr<Connection> ServerConnection;
    Event<const std::shared_ptr<Connection>&, const std::string& /*reason*/> OnMainConnectionDisconnected;

    /// Only the first call does anything.
    void Initialize() override;
    /// Steps its routines once in every fixed step.
    CoroutineManager& Scheduler() const;

private:
    void BuildBaseComponents();
    void BuildLogicComponents();
    void OnDisconnected(const std::shared_ptr<Connection>& connection, const std::string& reason);

    bool inited = false;
};

} // namespace Quorin
