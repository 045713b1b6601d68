#pragma once

#include "framework/components/Component.h"
#include "framework/net/Connection.h"
#include "framework/net/NetHelper4NetCore.h"
#include "framework/net/Peer.h"
#include "framework/net/PendingRequests.h"

namespace Quorin {

/// The TCP transport. Each tick it sends what is queued, reports connects and closes, hands every complete frame to
/// the sibling it names or the request it answers, and examines one request for expiry. A frame that breaks the
/// protocol closes its connection and throws out of the tick.
class NetCore : public Component, public IFrameDrived {
public:
    /// Receives the connection, or null and the reason.
    using ConnectCallback = std::function<void(const ConnectionPtr&, const FailureReason&)>;

    explicit NetCore(const Clock& clock);

    /// A request expires once more whole seconds than this have passed.
    std::int64_t RequestExpireTime = 5;
    /// For requests without an expiry callback of their own.
    ExpiryCallback OnRequestExpired;
    /// Called for every complete frame, before it is parsed.
    std::function<void()> OnMessageRecieved;
    Event<const ConnectionPtr&, const std::string&> OnDisconnected;
    Event<const std::string&> OnNetDisconnected;

    void Init() override;
    void Close() override;
    void OnTimeElapsed(int te) override;

    /// These four act as those of `Peer` do.
    ConnectionPtr Connect2Peer(const std::string& address, int port);
    void Connect2Peer(const std::string& address, int port, ConnectCallback callback, AddressFamily family);
    void Connect2Peer(const std::string& address, int port, AddressFamily family, ConnectCallback callback);
    int StartListening(const std::string& localAddress, int port) { return p.StartListen(localAddress, port); }

    INetHelper& NetHelper() { return helper; }
    ConnectionPtr GetConnectionWrap(const std::shared_ptr<NetConnection>& nc);
    std::int64_t GenNextSeqNo() { return seqNo++; }

    /// Throws: the transport is no message target.
    void OnMessage(const std::string& id, IReadableBuffer& data, INetHelper& netHelper);

    /// An empty network-order writer, from the pool if it has one.
    static FrameWriter AllocWriteBuffer();
    static void Dealloc(FrameWriter writer);

private:
    Peer::ConnectCallback Wrapping(ConnectCallback callback);
    void HandleDisconnected(const std::shared_ptr<NetConnection>& nc, const std::string& reason);

    /// Each handles the next thing in the stream; false when there is no more to do for this connection.
    bool ReadRepeat(const std::shared_ptr<NetConnection>& nc, IReadableBuffer& stream);
    bool ReadFrame(const std::shared_ptr<NetConnection>& nc, IReadableBuffer& stream);
    void DeliverLast(const std::shared_ptr<NetConnection>& nc);
    void DeliverResponse(NetConnection& nc, std::int64_t sequence, ByteView payload);

    std::int64_t seqNo = 1;
    Peer p;
    OrderedMap<std::shared_ptr<NetConnection>, ConnectionPtr> netConn2Conn;
    PendingRequests requests;
    NetHelper4NetCore helper;
};

} // namespace Quorin
