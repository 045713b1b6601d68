#pragma once

#include <array>
#include <memory>

#include "framework/Event.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "framework/net/Socket.h"

namespace Quorin {

/// A repeating XOR key. Scrambling and unscrambling are the same step; an empty key changes nothing.
class Keystream {
public:
    Keystream() = default;
    explicit Keystream(Bytes key) : key(std::move(key)) {}

    const Bytes& Key() const { return key; }

    std::uint8_t Apply(std::uint8_t byte) {
        if (key.empty()) return byte;
        byte ^= key[offset];
        offset = (offset + 1) % key.size();
        return byte;
    }

private:
    Bytes key;
    std::size_t offset = 0;
};

/// Turns a socket into two byte queues that the tick can use without waiting. Always held by a `shared_ptr`.
/// Whatever goes wrong closes it, and `OnDisconnected` is the only report.
class NetConnection : public std::enable_shared_from_this<NetConnection> {
public:
    /// More bytes than these waiting, to be sent or to be collected, close the connection.
    static inline int MaxSendBufferSize = 0x80000;
    static inline int MaxRecieveBufferSize = 0x80000;

    /// Starts receiving, if the socket is connected.
    explicit NetConnection(Socket socket);
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    /// Raised by every `Close`, also a second one.
    Event<NetConnection&, const std::string&> OnDisconnected;

    /// What the repeat marker stands for, in each direction. A close forgets them.
    std::shared_ptr<WriteBuffer> LastSent;
    std::optional<Bytes> LastGetData;
    std::optional<std::string> LastData2Component;

    bool IsConnected() const { return c.IsConnected(); }
    const std::string& RemoteAddress() const { return remoteAddress; }

    /// Queues the bytes for `DoSend`, or for the end of the send under way.
    void SendData(ByteView bytes) { sb.Write(bytes); }
    void DoSend();
    /// Everything received and not read yet.
    IReadableBuffer& ReceivedData();
    void Close(const std::string& reason);

    const Bytes& EncryptCode() const { return encryption.Key(); }
    const Bytes& DecryptCode() const { return decryption.Key(); }
    void SetEncryptCode(Bytes key) { encryption = Keystream(std::move(key)); }
    void SetDecryptCode(Bytes key) { decryption = Keystream(std::move(key)); }
    std::uint8_t Encrypt(std::uint8_t byte) { return encryption.Apply(byte); }
    std::uint8_t Decrypt(std::uint8_t byte) { return decryption.Apply(byte); }

private:
    void SendAndSwap();
    void SendRest();
    void Receive();
    /// Closes the connection if a send or a receive has failed.
    bool Survived(std::size_t count, const FailureReason& failure);

    Keystream encryption;
    Keystream decryption;
    bool isSending = false;
    std::size_t sendingOffset = 0;
    WriteBuffer sb{true};
    Bytes sendingBuffer;
    std::array<std::uint8_t, 1024> rd{};
    Bytes receivingBuffer;
    RingBuffer rb{true, false};
    /// After the buffers, so that it is destroyed before those that it transfers.
    Socket c;
    std::string remoteAddress;
};

} // namespace Quorin
