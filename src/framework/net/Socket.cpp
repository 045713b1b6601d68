/*
 * Wraps Asio's TCP sockets so that their completions run from SocketLoop::Poll and are dropped
 * once their owner is gone. Each socket or listener owns its Impl, while completions hold only a
 * weak pointer to it. Each Impl holds a copy of the loop, and with it a share of the io_context,
 * so the context outlasts the sockets built on it.
 */
#include "framework/net/Socket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <stdexcept>
#include <utility>

namespace Quorin {
namespace {

using asio::ip::tcp;

tcp Protocol(AddressFamily family) {
    return family == AddressFamily::InterNetwork ? tcp::v4() : tcp::v6();
}

std::uint16_t CheckedPort(int port) {
    // A bare cast would turn 65536 into 0 and -1 into 65535, both of which look like valid ports.
    if (!std::in_range<std::uint16_t>(port)) throw std::out_of_range("invalid port: " + std::to_string(port));
    return static_cast<std::uint16_t>(port);
}

std::string Service(int port) {
    return std::to_string(CheckedPort(port));
}

FailureReason ReasonOf(const asio::error_code& error) {
    // The end of the stream counts as no failure, so a receive reports it as a count of 0.
    return error && error != asio::error::eof ? FailureReason(error.message()) : std::nullopt;
}

/// Makes a completion that is dropped if its owner has been closed or destroyed meanwhile.
template <class Owner, class Completion>
auto WhileOpen(const std::shared_ptr<Owner>& owner, Completion completion) {
    return [weak = std::weak_ptr(owner), completion = std::move(completion)](const auto&... results) {
        // The lock keeps the Impl alive while the completion runs, even if the completion destroys
        // the socket. Testing `Closed` drops results that were already queued when the socket was
        // closed.
        if (const auto alive = weak.lock(); alive && !alive->Closed) completion(*alive, results...);
    };
}

} // namespace

struct SocketLoop::Context {
    asio::io_context Io;
};

SocketLoop::SocketLoop() : context(std::make_shared<Context>()) {}

void SocketLoop::Poll() {
    // An io_context that runs out of work counts as stopped, and without a restart later polls
    // would run nothing.
    context->Io.restart();
    context->Io.poll();
}

struct Socket::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(SocketLoop loop) : Loop(std::move(loop)), Stream(Loop.context->Io), Resolver(Loop.context->Io) {}

    void ConnectTo(const tcp::endpoint& remote, Socket::Connected done) {
        auto finish = [done = std::move(done)](Impl& self, const asio::error_code& error) {
            // Set before `done` runs, so that the callback already sees the socket as connected.
            self.Established = !error;
            done(ReasonOf(error));
        };
        Stream.async_connect(remote, WhileOpen(shared_from_this(), std::move(finish)));
    }

    /// Asio's own form of this would go on using the socket after its destruction.
    void ConnectToAny(const tcp::resolver::results_type::iterator& address, const Socket::Connected& done) {
        // The plain `this` holds because WhileOpen has the Impl locked whenever this callback
        // runs.
        ConnectTo(address->endpoint(), [this, next = std::next(address), done](const FailureReason& failure) {
            // A default iterator marks the end of the addresses. If the first of two fails, the
            // second is tried; if that fails too, only its reason is reported.
            if (!failure || next == decltype(next)()) return done(failure);
            asio::error_code ignored;
            // Closing the stream lets the next connect reopen it for that address's protocol.
            // `Closed` stays false, or the next completion would be dropped.
            Stream.close(ignored);
            ConnectToAny(next, done);
        });
    }

    auto Finisher(Socket::Transferred done) {
        return WhileOpen(shared_from_this(),
                         [done = std::move(done)](Impl&, const asio::error_code& error, std::size_t count) {
                             done(count, ReasonOf(error));
                         });
    }

    // Declared before the stream and resolver, which are built on its context and must be
    // destroyed first.
    SocketLoop Loop;
    tcp::socket Stream;
    tcp::resolver Resolver;
    bool Established = false;
    bool Closed = false;
};

Socket::Socket(const SocketLoop& loop) : impl(std::make_shared<Impl>(loop)) {}

void Socket::Connect(const std::string& host, int port, AddressFamily family) {
    asio::connect(impl->Stream, impl->Resolver.resolve(Protocol(family), host, Service(port), tcp::resolver::flags()));
    impl->Established = true;
}

void Socket::ResolveAndBeginConnect(const std::string& host, int port, AddressFamily family, Connected done) {
    for (const auto& entry : impl->Resolver.resolve(host, Service(port), tcp::resolver::flags())) {
        if (entry.endpoint().protocol() != Protocol(family)) continue;
        impl->ConnectTo(entry.endpoint(), std::move(done));
        return;
    }
    // Posted rather than called, so that `done` runs in a later poll as it does for the other
    // outcomes.
    asio::post(impl->Loop.context->Io,
               WhileOpen(impl, [done = std::move(done), host](Impl&) { done("no address for host: " + host); }));
}

void Socket::BeginConnect(const std::string& host, int port, AddressFamily family, Connected done) {
    auto connect = [done = std::move(done)](Impl& self, const asio::error_code& error,
                                            const tcp::resolver::results_type& addresses) {
        if (error) return done(error.message());
        self.ConnectToAny(addresses.begin(), done);
    };
    impl->Resolver.async_resolve(Protocol(family), host, Service(port), tcp::resolver::flags(),
                                 WhileOpen(impl, std::move(connect)));
}

void Socket::BeginSend(ByteView bytes, Transferred done) {
    impl->Stream.async_send(asio::buffer(bytes.data(), bytes.size()), impl->Finisher(std::move(done)));
}

void Socket::BeginReceive(std::span<std::uint8_t> target, Transferred done) {
    impl->Stream.async_receive(asio::buffer(target.data(), target.size()), impl->Finisher(std::move(done)));
}

void Socket::SetNoDelay() {
    // This fails only on a broken socket, which the first receive reports.
    asio::error_code ignored;
    impl->Stream.set_option(tcp::no_delay(true), ignored);
}

void Socket::Close() {
    // Operations cancelled by closing the stream still complete in a later poll; this flag is what
    // drops them.
    impl->Closed = true;
    asio::error_code ignored;
    impl->Stream.close(ignored);
}

bool Socket::IsConnected() const {
    // This reflects local state only: a connection lost at the other end still counts as connected
    // until Close is called.
    return impl->Established && !impl->Closed;
}

std::string Socket::RemoteAddress() const {
    asio::error_code error;
    const tcp::endpoint remote = impl->Stream.remote_endpoint(error);
    return error ? std::string() : remote.address().to_string();
}

struct SocketListener::Impl {
    Impl(SocketLoop loop, const tcp::endpoint& local) : Loop(std::move(loop)), Acceptor(Loop.context->Io, local) {}

    SocketLoop Loop;
    tcp::acceptor Acceptor;
    bool Accepting = false;
};

SocketListener::SocketListener(const SocketLoop& loop, const std::string& address, int port)
    : impl(std::make_shared<Impl>(loop, tcp::endpoint(asio::ip::make_address(address), CheckedPort(port)))) {}

int SocketListener::LocalPort() const {
    // Asks the socket itself, since a listener opened with port 0 learns its number from the
    // system.
    return impl->Acceptor.local_endpoint().port();
}

bool SocketListener::IsAccepting() const {
    return impl->Accepting;
}

void SocketListener::BeginAccept(std::function<void(std::optional<Socket>)> done) {
    impl->Accepting = true;
    impl->Acceptor.async_accept(
        [weak = std::weak_ptr(impl), done = std::move(done)](const asio::error_code& error, tcp::socket stream) {
            const auto self = weak.lock();
            if (!self) return;
            // Cleared before `done`, which may begin the next accept. After a failure it stays
            // false, so the owner can see that the listener is idle.
            self->Accepting = false;
            if (error) return done(std::nullopt);
            Socket accepted(self->Loop);
            // The stream was accepted on the same io_context that the new socket's loop shares, so
            // one poll serves both.
            accepted.impl->Stream = std::move(stream);
            accepted.impl->Established = true;
            done(std::move(accepted));
        });
}

} // namespace Quorin
