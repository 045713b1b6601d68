#pragma once

#include <deque>

#include "framework/OrderedMap.h"
#include "framework/net/INetHelper.h"

namespace Quorin {

class Clock;

/// The requests that await their responses, keyed by the negative number that the response will carry.
class PendingRequests {
public:
    explicit PendingRequests(const Clock& clock) : clock(clock) {}

    void Add(std::int64_t key, ReplyCallback onReply, ExpiryCallback onExpired);
    void SentOn(std::int64_t key, const std::shared_ptr<NetConnection>& connection);
    /// Ends the request and gives its reply callback, which may be empty. None if no such request is pending.
    std::optional<ReplyCallback> Take(std::int64_t key);

    /// Examines one request. An expired one is reported once, to its own callback or else to `fallback`, and stays
    /// pending.
    void SweepOne(std::int64_t expireSeconds, const ExpiryCallback& fallback);
    /// Calls the expiry callback of every request that still has its own, and forgets them all.
    void Abandon();

private:
    struct CallbackNode {
        std::int64_t time = 0;
        ReplyCallback cb;
        ExpiryCallback usrDefinedExpireProcess;
        std::weak_ptr<NetConnection> nc;
        bool expired = false;

        bool IsConnected() const;
    };

    const Clock& clock;
    OrderedMap<std::int64_t, std::shared_ptr<CallbackNode>> callbacks;
    std::deque<std::shared_ptr<CallbackNode>> checkTimeoutLst;
};

} // namespace Quorin
