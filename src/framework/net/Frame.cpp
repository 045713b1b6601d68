/*
 * Splits an unscrambled frame body into an optional sequence number, a target name unless the
 * number marks a response, and a payload that takes all remaining bytes.
 */
#include "framework/net/Frame.h"

#include <stdexcept>

#include "framework/bytes/RingBuffer.h"

namespace Quorin {

Frame Frame::Parse(ByteView body) {
    RingBuffer reader(true, false, body);
    Frame frame;
    if (reader.ReadBool()) frame.Sequence = reader.ReadLong();
    if (!frame.IsResponse()) {
        auto target = reader.ReadString();
        if (!target) throw std::runtime_error("componentName try to get is null");
        frame.Target = std::move(*target);
    }
    frame.Payload = reader.ReadBytes(reader.Available());
    return frame;
}

} // namespace Quorin
