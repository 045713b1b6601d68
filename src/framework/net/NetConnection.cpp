/*
 * Keeps at most one send and one receive under way on the socket, each callback starting the next.
 * Outgoing bytes gather in `sb` and move together to `sendingBuffer`, which must stay unchanged
 * until it is sent; incoming ones gather in `receivingBuffer` until `ReceivedData` passes them on.
 * Failures and overflows both end in `Close`.
 */
#include "framework/net/NetConnection.h"

namespace Quorin {

NetConnection::NetConnection(Socket socket) : c(std::move(socket)), remoteAddress(c.RemoteAddress()) {
    c.SetNoDelay();
    if (c.IsConnected()) Receive();
}

void NetConnection::DoSend() {
    // Counts only what waits in `sb`, not the bytes already being sent.
    if (sb.Available() > MaxSendBufferSize) {
        Close("message send buffer overflow");
    } else if (!isSending) {
        SendAndSwap();
    }
}

IReadableBuffer& NetConnection::ReceivedData() {
    rb.Write(receivingBuffer);
    receivingBuffer.clear();
    return rb;
}

void NetConnection::Close(const std::string& reason) {
    // A handler may drop the last owner, and the fields below are still reset after the event.
    const auto keptPastTheEvent = shared_from_this();
    c.Close();
    OnDisconnected(*this, reason);
    LastSent.reset();
    LastGetData.reset();
    LastData2Component.reset();
}

void NetConnection::SendAndSwap() {
    // Going false here when the queue is empty is what lets a later `DoSend` start again.
    isSending = sb.Available() > 0 && c.IsConnected();
    if (!isSending) return;
    sendingBuffer = sb.Data();
    sb.Clear();
    sendingOffset = 0;
    SendRest();
}

void NetConnection::SendRest() {
    c.BeginSend(ByteView(sendingBuffer).subspan(sendingOffset),
                [this](std::size_t count, const FailureReason& failure) {
                    if (!Survived(count, failure)) return;
                    // A send may take only part of the buffer: after 600 of 1000 bytes, the next
                    // one starts at offset 600.
                    sendingOffset += count;
                    if (sendingOffset < sendingBuffer.size()) {
                        SendRest();
                    } else {
                        SendAndSwap();
                    }
                });
}

void NetConnection::Receive() {
    c.BeginReceive(rd, [this](std::size_t count, const FailureReason& failure) {
        if (!Survived(count, failure)) return;
        receivingBuffer.insert(receivingBuffer.end(), rd.begin(), rd.begin() + count);
        if (std::ssize(receivingBuffer) > MaxRecieveBufferSize) {
            Close("message recieve buffer overflow");
        } else {
            Receive();
        }
    });
}

bool NetConnection::Survived(std::size_t count, const FailureReason& failure) {
    // Zero bytes without a failure mean that the other side has closed, hence the fallback text.
    if (!failure && count > 0) return true;
    Close(failure.value_or("remote terminal closed"));
    return false;
}

} // namespace Quorin
