#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "framework/bytes/Bytes.h"

namespace Quorin {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

/// Why an operation failed; none if it succeeded.
using FailureReason = std::optional<std::string>;

/// Runs the completions of its sockets, only inside `Poll`. So they run on the main thread, and need no locks.
class SocketLoop {
public:
    SocketLoop();

    /// Runs every completion that is ready, and never waits.
    void Poll();

private:
    friend class Socket;
    friend class SocketListener;
    struct Context;

    std::shared_ptr<Context> context;
};

/// A TCP socket. Once it is closed or destroyed, none of its completions runs. It may outlive its loop.
class Socket {
public:
    using Connected = std::function<void(const FailureReason& failure)>;
    /// The end of the stream is no failure but a count of 0.
    using Transferred = std::function<void(std::size_t count, const FailureReason& failure)>;

    explicit Socket(const SocketLoop& loop);

    /// Blocks, and throws on failure.
    void Connect(const std::string& host, int port, AddressFamily family);
    /// Resolves the name before it returns, throwing on failure, and then tries the first address of the family.
    void ResolveAndBeginConnect(const std::string& host, int port, AddressFamily family, Connected done);
    /// Resolves the name in the background, and tries each address in turn.
    void BeginConnect(const std::string& host, int port, AddressFamily family, Connected done);

    /// Either may transfer only part of the bytes, which must stay in place until it completes.
    void BeginSend(ByteView bytes, Transferred done);
    void BeginReceive(std::span<std::uint8_t> target, Transferred done);

    void SetNoDelay();
    void Close();
    bool IsConnected() const;
    /// Empty unless connected.
    std::string RemoteAddress() const;

    Socket(Socket&&) noexcept = default;
    Socket& operator=(Socket&&) noexcept = default;

private:
    friend class SocketListener;
    struct Impl;

    std::shared_ptr<Impl> impl;
};

/// A listening TCP socket. Once it is destroyed, its completion does not run.
class SocketListener {
public:
    /// Throws if the address is malformed or taken. Port 0 asks for any free one.
    SocketListener(const SocketLoop& loop, const std::string& address, int port);

    int LocalPort() const;
    bool IsAccepting() const;
    /// `done` receives none if the accept failed.
    void BeginAccept(std::function<void(std::optional<Socket> accepted)> done);

private:
    struct Impl;

    std::shared_ptr<Impl> impl;
};

} // namespace Quorin
