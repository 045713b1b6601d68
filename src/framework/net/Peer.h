#pragma once

#include <list>
#include <memory>
#include <vector>

#include "framework/Event.h"
#include "framework/OrderedMap.h"
#include "framework/net/Socket.h"

namespace Quorin {

class NetConnection;

/// Opens and accepts connections and keeps the live ones. Connects and closes are reported only from
/// `ProcessPendingConnecting`, never from inside the call that caused them.
class Peer {
public:
    /// Receives the connection, or null and the reason.
    using ConnectCallback = std::function<void(const std::shared_ptr<NetConnection>&, const FailureReason&)>;

    Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    /// At most once a tick for each connection, with the last reason given.
    Event<const std::shared_ptr<NetConnection>&, const std::string&> OnDisconnected;

    /// Returns the port, which is chosen by the system if `port` is 0.
    int StartListen(const std::string& localAddress, int port);

    /// Blocks, and throws on failure.
    std::shared_ptr<NetConnection> Connect2Peer(const std::string& address, int port);
    /// Resolves the name before it returns, and throws if that fails.
    void Connect2Peer(const std::string& address, int port, ConnectCallback callback, AddressFamily family);
    /// Resolves the name in the background.
    void Connect2Peer(const std::string& address, int port, AddressFamily family, ConnectCallback callback);

    std::vector<std::shared_ptr<NetConnection>> AllConnections() const { return connections; }

    void ProcessDoSend();
    void ProcessPendingConnecting();

    /// Stops listening and closes every connection. Connects that finish afterwards are never reported.
    void Stop();

private:
    struct AsyncConnectArgs {
        Socket c;
        ConnectCallback cb;
        std::shared_ptr<NetConnection> nc;
        FailureReason reason;
        bool done = false;
    };

    void BeginConnect(decltype(&Socket::BeginConnect) begin, const std::string& address, int port, AddressFamily family,
                      ConnectCallback callback);
    void FinishConnect(std::list<AsyncConnectArgs>::iterator attempt, const FailureReason& failure);
    void Accept(SocketListener& listener);
    std::shared_ptr<NetConnection> Adopt(Socket socket);
    void HandleDisconnected(NetConnection& connection, const std::string& reason);
    void Poll();

    SocketLoop loop;
    bool running = false;
    std::list<SocketListener> ls;
    std::vector<std::shared_ptr<NetConnection>> connections;
    std::list<AsyncConnectArgs> connecting;
    OrderedMap<std::shared_ptr<NetConnection>, std::string> disconnectedNetConnections;
    Subscriptions subscriptions;
};

} // namespace Quorin
