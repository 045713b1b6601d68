#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

class NetConnection;

/// A frame being written. Its header is in place: write the payload, then hand it to `End` and let go of it.
using FrameWriter = std::shared_ptr<WriteBuffer>;
using ReplyCallback = std::function<void(IReadableBuffer& reply)>;
using ExpiryCallback = std::function<void(bool stillConnected)>;

/// Builds the frames of the protocol (see docs/transport.md).
class INetHelper {
public:
    virtual ~INetHelper() = default;

    virtual FrameWriter BeginSend(std::string_view componentName) = 0;
    /// Either callback may be empty. A reply that comes after the expiry is still delivered.
    virtual FrameWriter BeginRequest(std::string_view componentName, ReplyCallback onReply,
                                     ExpiryCallback onExpired) = 0;
    virtual FrameWriter BeginResponse(std::int64_t responseID) = 0;
    /// What a response to the frame now being dispatched must carry.
    virtual std::int64_t ResponseID() const = 0;
    virtual void End(NetConnection& connection, const FrameWriter& writer) = 0;
};

} // namespace Quorin
