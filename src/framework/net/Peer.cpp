/*
 * Drives sockets, listeners and connections from one loop that advances only when polled. Finished
 * accepts and connects both pass through Adopt, which lists the connection as live and listens for
 * its close. Background connects and closes are only recorded as they happen;
 * ProcessPendingConnecting polls and then reports them.
 */
#include "framework/net/Peer.h"

#include <algorithm>

#include "framework/net/NetConnection.h"

namespace Quorin {

Peer::~Peer() {
    Stop();
}

int Peer::StartListen(const std::string& localAddress, int port) {
    running = true;
    // The accept completion keeps a reference to the listener, so `ls` must be a container that
    // never moves its elements.
    Accept(ls.emplace_back(loop, localAddress, port));
    return ls.back().LocalPort();
}

std::shared_ptr<NetConnection> Peer::Connect2Peer(const std::string& address, int port) {
    running = true;
    Socket socket(loop);
    socket.Connect(address, port, AddressFamily::InterNetwork);
    return Adopt(std::move(socket));
}

void Peer::Connect2Peer(const std::string& address, int port, ConnectCallback callback, AddressFamily family) {
    BeginConnect(&Socket::ResolveAndBeginConnect, address, port, family, std::move(callback));
}

void Peer::Connect2Peer(const std::string& address, int port, AddressFamily family, ConnectCallback callback) {
    BeginConnect(&Socket::BeginConnect, address, port, family, std::move(callback));
}

void Peer::ProcessDoSend() {
    Poll();
    // AllConnections returns a copy, so a connection that closes during the loop can leave
    // `connections` without upsetting the iteration.
    for (const auto& connection : AllConnections()) connection->DoSend();
}

void Peer::ProcessPendingConnecting() {
    Poll();
    for (;;) {
        // The search restarts after each callback, because a callback may itself change the list
        // by beginning connects. Each attempt is moved out and erased before its callback runs.
        const auto found = std::ranges::find(connecting, true, &AsyncConnectArgs::done);
        if (found == connecting.end()) break;
        const AsyncConnectArgs attempt = std::move(*found);
        connecting.erase(found);
        if (attempt.cb) attempt.cb(attempt.nc, attempt.reason);
    }
    // Closes that happen while these are reported go into the fresh map and wait for the next
    // call.
    const auto closed = std::exchange(disconnectedNetConnections, {});
    for (const auto& [connection, reason] : closed) OnDisconnected(connection, reason);
}

void Peer::Stop() {
    running = false;
    ls.clear();
    // HandleDisconnected erases from `connections`, so the list is emptied first and the closing
    // loop walks its own copy.
    const auto live = std::exchange(connections, {});
    for (const auto& connection : live) connection->Close("stop peer");
}

void Peer::BeginConnect(decltype(&Socket::BeginConnect) begin, const std::string& address, int port,
                        AddressFamily family, ConnectCallback callback) {
    running = true;
    // The attempt joins the others only once it has begun, since beginning may throw.
    std::list<AsyncConnectArgs> begun;
    const auto attempt = begun.insert(begun.end(), {Socket(loop), std::move(callback)});
    (attempt->c.*begin)(address, port, family,
                        [this, attempt](const FailureReason& failure) { FinishConnect(attempt, failure); });
    // Splicing keeps the iterator held by the completion valid. The completion cannot have run
    // yet, as that takes a poll.
    connecting.splice(connecting.end(), begun);
}

void Peer::FinishConnect(std::list<AsyncConnectArgs>::iterator attempt, const FailureReason& failure) {
    if (!running) {
        connecting.erase(attempt);
        return;
    }
    if (!failure) attempt->nc = Adopt(std::move(attempt->c));
    attempt->reason = failure;
    attempt->done = true;
}

void Peer::Accept(SocketListener& listener) {
    listener.BeginAccept([this, &listener](std::optional<Socket> accepted) {
        // After a failure the next poll takes it up again: retrying now would spin while descriptors are short.
        if (!accepted) return;
        Adopt(std::move(*accepted));
        Accept(listener);
    });
}

std::shared_ptr<NetConnection> Peer::Adopt(Socket socket) {
    auto connection = std::make_shared<NetConnection>(std::move(socket));
    connections.push_back(connection);
    subscriptions.Listen(connection->OnDisconnected, this, &Peer::HandleDisconnected);
    return connection;
}

void Peer::HandleDisconnected(NetConnection& connection, const std::string& reason) {
    // This reference keeps the connection alive once it leaves the live list; the recorded entry
    // then holds it until the close is reported.
    const auto closed = connection.shared_from_this();
    disconnectedNetConnections.Set(closed, reason);
    std::erase(connections, closed);
}

void Peer::Poll() {
    for (SocketListener& listener : ls) {
        // An idle listener is one whose last accept failed; it must be rearmed before the loop
        // runs.
        if (!listener.IsAccepting()) Accept(listener);
    }
    loop.Poll();
}

} // namespace Quorin
