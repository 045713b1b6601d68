#pragma once

#include <map>

#include "framework/account/CloadData.h"
#include "framework/account/UserInfo.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/components/Core.h"
#include "framework/net/Connection.h"
#include "support/client/Accounts.h"
#include "support/client/ClientTest.h"

namespace Quorin {

class GamePlayerInfos;

/// An account server on loopback that answers as a test tells it to, and otherwise not at all.
class ScriptedServer {
public:
    using Writer = std::function<void(IWriteableBuffer&)>;

    ScriptedServer();

    int ListeningPort = 0;
    std::map<std::string, Writer> Answers;
    /// The payloads received, by op.
    std::map<std::string, std::vector<Bytes>> Received;
    /// The last to have asked anything.
    ConnectionPtr Client;

    void Tick() { core.RunOneFrame(0); }
    /// Answers, by the present `Answers`, all that was left unanswered.
    void CatchUp();
    void Push(std::string_view op, const Writer& write) const;

private:
    ManualClock clock;
    Core core;
    std::vector<std::function<void()>> unanswered;
};

/// Writes the values in order; records go with their presence flag.
ScriptedServer::Writer Fields(auto... values);

/// A certified adult unless an age is given; uncertified if that is negative.
UserInfo Account(int age = 30, const std::string& id = "ann");
/// In its envelope.
CloadData CloudSave(const GamePlayerInfos& slots);
ScriptedServer::Writer Admitting(const UserInfo& user, const std::optional<std::string>& reason = std::nullopt);

/// The game, pointed at a scripted server.
class ScriptedServerTest : protected ScriptedServer, public ClientTest {
protected:
    ScriptedServerTest();

    /// Gives the reason of a failure, or nothing.
    std::string LogIn(const Writer& answer = Admitting(Account()));
    /// The tip that is showing, which this closes.
    std::string TakeTip();
    bool MaskIsUp() const;
    bool RetryIsOffered() const;
    void AwaitTip();

    Subscriptions subscriptions;
};

ScriptedServer::Writer Fields(auto... values) {
    return [=](IWriteableBuffer& writer) {
        const auto write = [&]<class T>(const T& value) {
            if constexpr (std::derived_from<T, SerializableData>)
                BufferExtension::Write(writer, value);
            else
                writer.Write(value);
        };
        (write(values), ...);
    };
}

} // namespace Quorin
