/*
 * Builds outgoing frames in pooled writers and queues them on a connection. The `Begin` functions
 * leave room for the header and write the sequence flag and number; `End` fills in the length and
 * sends either the frame or, if it equals the previous one, a single marker byte. The writer last
 * sent stays in `LastSent` for that comparison, and the one it replaces returns to the pool.
 */
#include "framework/net/NetHelper4NetCore.h"

#include <stdexcept>

#include "framework/net/Frame.h"
#include "framework/net/NetConnection.h"
#include "framework/net/NetCore.h"

namespace Quorin {
namespace {

FrameWriter BeginFrame(std::optional<std::int64_t> sequence) {
    FrameWriter writer = NetCore::AllocWriteBuffer();
    writer->IsUsing = true;
    writer->Reserve(Frame::HeaderSize);
    writer->Write(sequence.has_value());
    if (sequence) writer->Write(*sequence);
    return writer;
}

std::int64_t SequenceOf(const WriteBuffer& frame) {
    // The flag stands right after the header, at offset 5, and the number at offset 6.
    const bool hasSequence = frame.DataBuffer()[Frame::HeaderSize] != 0;
    return hasSequence ? frame.PeekLong(Frame::HeaderSize + 1) : 0;
}

} // namespace

FrameWriter NetHelper4NetCore::BeginSend(std::string_view componentName) {
    FrameWriter writer = BeginFrame(std::nullopt);
    writer->Write(componentName);
    return writer;
}

FrameWriter NetHelper4NetCore::BeginRequest(std::string_view componentName, ReplyCallback onReply,
                                            ExpiryCallback onExpired) {
    const std::int64_t sequence = p();
    FrameWriter writer = BeginFrame(sequence);
    writer->Write(componentName);
    // Stored under the number that the response will carry: request 7 waits under -7.
    requests.Add(-sequence, std::move(onReply), std::move(onExpired));
    return writer;
}

FrameWriter NetHelper4NetCore::BeginResponse(std::int64_t id) {
    return BeginFrame(id);
}

void NetHelper4NetCore::End(NetConnection& connection, const FrameWriter& writer) {
    if (!writer || !writer->IsUsing) throw std::runtime_error("call end more than once");
    writer->IsUsing = false;
    // The length leaves out the header: 25 bytes in the writer are stored as 20.
    writer->UnreserveInt(Frame::LengthOffset, writer->Available() - Frame::HeaderSize);

    Bytes frame = writer->Data();
    if (connection.LastSent && connection.LastSent->Data() == frame) {
        // Sent as it is, so a repeat advances the keystream on neither side.
        connection.SendData({&Frame::RepeatMarker, 1});
        return;
    }
    // Only requests have a positive number, and only they await a reply on this connection.
    if (const std::int64_t sequence = SequenceOf(*writer); sequence > 0) {
        requests.SentOn(-sequence, connection.shared_from_this());
    }
    // Only this copy is scrambled: the next frame is compared with the writer's plain bytes.
    for (std::uint8_t& byte : std::span(frame).subspan(Frame::HeaderSize)) byte = connection.Encrypt(byte);
    connection.SendData(frame);
    // From here on the connection shares the writer, so the caller must not write to it again.
    NetCore::Dealloc(std::exchange(connection.LastSent, writer));
}

} // namespace Quorin
