#pragma once

#include <cstdint>
#include <string>

#include "framework/bytes/Bytes.h"

namespace Quorin {

/// The body of a received frame (see docs/transport.md).
struct Frame {
    /// Sent alone, in place of a frame that equals the one before it.
    static constexpr std::uint8_t RepeatMarker = 1;
    /// The header is a zero byte and the body's length.
    static constexpr int LengthOffset = 1;
    static constexpr int HeaderSize = 5;
    static constexpr int MaxBodySize = 0x80000;

    /// 0 in a message, positive in a request, and that number negated in its response.
    std::int64_t Sequence = 0;
    /// The component that a message or a request is for.
    std::string Target;
    Bytes Payload;

    bool IsResponse() const { return Sequence < 0; }

    /// Throws if the fields do not fit into `body`.
    static Frame Parse(ByteView body);
};

} // namespace Quorin
