/*
 * Declares the frame builder, which takes sequence numbers from a callback and records requests in
 * a table it shares with the transport.
 */
#pragma once

#include "framework/net/INetHelper.h"

namespace Quorin {

class PendingRequests;

class NetHelper4NetCore final : public INetHelper {
public:
    using SequenceNumberProvider = std::function<std::int64_t()>;

    NetHelper4NetCore(PendingRequests& requests, SequenceNumberProvider provider)
        : requests(requests), p(std::move(provider)) {}

    FrameWriter BeginSend(std::string_view componentName) override;
    FrameWriter BeginRequest(std::string_view componentName, ReplyCallback onReply, ExpiryCallback onExpired) override;
    FrameWriter BeginResponse(std::int64_t responseID) override;
    std::int64_t ResponseID() const override { return responseID; }
    void End(NetConnection& connection, const FrameWriter& writer) override;

    // Must be called before a handler runs, since `ResponseID` reports whatever was set last.
    void SetResponseID(std::int64_t id) { responseID = id; }

private:
    // Not owned, so the table must outlive this object.
    PendingRequests& requests;
    SequenceNumberProvider p;
    std::int64_t responseID = 0;
};

} // namespace Quorin
