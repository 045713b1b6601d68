/*
 * Drives all connections from one tick: `OnTimeElapsed` sends, settles pending connects, then
 * reads each stream until no complete item is left. A leading true byte repeats the last message,
 * and a false one starts a full frame. Messages go to the component they name, responses to the
 * callback stored under their number. `netConn2Conn` keeps one handle for each connection it
 * lists, so that users and handlers share the same object.
 */
#include "framework/net/NetCore.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/Cache.h"
#include "framework/Log.h"
#include "framework/net/Frame.h"
#include "framework/net/NetComponent.h"

namespace Quorin {
namespace {

Cache<FrameWriter>& WriteBufferPool() {
    static Cache<FrameWriter> pool([] { return std::make_shared<WriteBuffer>(true); });
    return pool;
}

// The tick does not catch this exception, so connections that it has not reached yet stay unread
// in that tick.
[[noreturn]] void CloseAndFail(NetConnection& nc, const std::string& reason) {
    nc.Close(reason);
    throw std::runtime_error(reason);
}

Frame ParseOrClose(NetConnection& nc, ByteView body) {
    try {
        return Frame::Parse(body);
    } catch (const std::exception& error) {
        nc.Close(error.what());
        throw;
    }
}

} // namespace

// `helper` keeps a reference to `requests`, which is declared before it and so is built first and
// destroyed last.
NetCore::NetCore(const Clock& clock) : requests(clock), helper(requests, [this] { return GenNextSeqNo(); }) {}

void NetCore::Init() {
    p.OnDisconnected.Add(this, &NetCore::HandleDisconnected);
}

void NetCore::Close() {
    p.Stop();
    for (const auto& nc : netConn2Conn.Keys()) {
        if (nc->IsConnected()) nc->Close("NetCore closing");
    }
    requests.Abandon();
    netConn2Conn.Clear();
}

void NetCore::OnTimeElapsed(int /*te*/) {
    p.ProcessDoSend();
    p.ProcessPendingConnecting();
    for (const auto& nc : p.AllConnections()) {
        IReadableBuffer& stream = nc->ReceivedData();
        bool isRepeat = false;
        // The marker is only peeked at here. Each reader skips it itself: `ReadRepeat` as a single
        // byte, `ReadFrame` as part of the five-byte header.
        while (stream.PeekBool(isRepeat) && (isRepeat ? ReadRepeat(nc, stream) : ReadFrame(nc, stream))) {
        }
    }
    requests.SweepOne(RequestExpireTime, OnRequestExpired);
}

ConnectionPtr NetCore::Connect2Peer(const std::string& address, int port) {
    return GetConnectionWrap(p.Connect2Peer(address, port));
}

void NetCore::Connect2Peer(const std::string& address, int port, ConnectCallback callback, AddressFamily family) {
    p.Connect2Peer(address, port, Wrapping(std::move(callback)), family);
}

void NetCore::Connect2Peer(const std::string& address, int port, AddressFamily family, ConnectCallback callback) {
    p.Connect2Peer(address, port, family, Wrapping(std::move(callback)));
}

ConnectionPtr NetCore::GetConnectionWrap(const std::shared_ptr<NetConnection>& nc) {
    // The lookup adds an empty entry for an unknown connection, and the next line fills it.
    ConnectionPtr& handle = netConn2Conn[nc];
    if (!handle) handle = std::make_shared<Connection>(nc, helper);
    return handle;
}

void NetCore::OnMessage(const std::string& /*id*/, IReadableBuffer& /*data*/, INetHelper& /*netHelper*/) {
    throw std::runtime_error("Any message to Net component is invalid");
}

FrameWriter NetCore::AllocWriteBuffer() {
    FrameWriter writer = WriteBufferPool().Get();
    // Cleared on the way out, since a pooled writer may still hold its last frame.
    writer->Clear();
    return writer;
}

void NetCore::Dealloc(FrameWriter writer) {
    if (writer) WriteBufferPool().Put(std::move(writer));
}

// Adapts a user's callback to the one `Peer` takes: a connection becomes its handle, while a
// failed attempt passes on null and the reason.
Peer::ConnectCallback NetCore::Wrapping(ConnectCallback callback) {
    return
        [this, callback = std::move(callback)](const std::shared_ptr<NetConnection>& nc, const FailureReason& reason) {
            if (callback) callback(nc ? GetConnectionWrap(nc) : nullptr, reason);
        };
}

void NetCore::HandleDisconnected(const std::shared_ptr<NetConnection>& nc, const std::string& reason) {
    // The entry is removed last, so handlers receive the handle already in use. If there was none,
    // this call makes one, and the removal drops that entry too.
    OnDisconnected(GetConnectionWrap(nc), reason);
    OnNetDisconnected(reason);
    netConn2Conn.Remove(nc);
}

bool NetCore::ReadRepeat(const std::shared_ptr<NetConnection>& nc, IReadableBuffer& stream) {
    stream.Skip(1);
    // Empty until a first message or request has arrived, and again after a close.
    if (!nc->LastData2Component) {
        const std::string reason = "componentName repeated is null";
        Log::Warning(reason);
        Log::Warning(fmt::format("connected: {} : {}", nc->IsConnected() ? "True" : "False", nc->RemoteAddress()));
        nc->Close(reason);
        return false;
    }
    DeliverLast(nc);
    return true;
}

bool NetCore::ReadFrame(const std::shared_ptr<NetConnection>& nc, IReadableBuffer& stream) {
    int length = 0;
    if (!stream.PeekInt(Frame::LengthOffset, length)) return false;
    if (length < 0 || length > Frame::MaxBodySize) CloseAndFail(*nc, fmt::format("invalid message length: {}", length));
    // Nothing is consumed before the whole frame is there, so an unfinished one is examined again
    // in a later tick. With a length of 20, 24 bytes are too few and 25 are enough.
    if (stream.Available() < Frame::HeaderSize + length) return false;

    stream.Skip(Frame::HeaderSize);
    // The keystream moves on with each byte, so every body must pass through it exactly once and
    // in order. This is why unscrambling waits for the complete frame and leaves the header out.
    stream.TravelReplaceBytes4Read(0, length, [&](std::uint8_t byte) { return nc->Decrypt(byte); });
    const Bytes body = stream.ReadBytes(length);
    if (OnMessageRecieved) OnMessageRecieved();

    Frame frame = ParseOrClose(*nc, body);
    if (frame.IsResponse()) {
        DeliverResponse(*nc, frame.Sequence, frame.Payload);
    } else {
        // Set before delivery, because a `Responser` made in the handler copies it: request 7
        // gives -7, a plain message 0.
        helper.SetResponseID(-frame.Sequence);
        // Kept on the connection, as a later repeat marker is answered from these two fields
        // alone.
        nc->LastGetData = std::move(frame.Payload);
        nc->LastData2Component = std::move(frame.Target);
        DeliverLast(nc);
    }
    return true;
}

void NetCore::DeliverLast(const std::shared_ptr<NetConnection>& nc) {
    const std::string& name = nc->LastData2Component.value();
    auto* target = dynamic_cast<NetComponent*>(GetCom(name));
    // Also reached when the component exists but is no `NetComponent`. The text is joined before
    // the close, which resets the string that `name` refers to.
    if (target == nullptr) CloseAndFail(*nc, "no such a component named: " + name);
    // A new reader for each delivery, so that a repeat starts at the beginning of the payload
    // again.
    RingBuffer payload(true, false, nc->LastGetData.value());
    target->OnMessage(GetConnectionWrap(nc), payload);
}

void NetCore::DeliverResponse(NetConnection& nc, std::int64_t sequence, ByteView payload) {
    const auto onReply = requests.Take(sequence);
    // This asks whether the request is known; the test below asks whether it has a callback. A
    // known request without one just drops its reply.
    if (!onReply) CloseAndFail(nc, fmt::format("no request callback for {}", sequence));
    RingBuffer reply(true, false, payload);
    if (*onReply) (*onReply)(reply);
}

} // namespace Quorin
