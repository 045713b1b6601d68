/*
 * Keeps requests in a map by key and checks their age through a queue that shares the same nodes.
 * SweepOne refills an empty queue from the map and otherwise examines one node per call, so three
 * pending requests take four calls to go round. The flag on the shared node tells the sweep that a
 * queued request was answered or reported meanwhile.
 */
#include "framework/net/PendingRequests.h"

#include "framework/TimeUtils.h"
#include "framework/net/NetConnection.h"

namespace Quorin {

bool PendingRequests::CallbackNode::IsConnected() const {
    const auto connection = nc.lock();
    return connection && connection->IsConnected();
}

void PendingRequests::Add(std::int64_t key, ReplyCallback onReply, ExpiryCallback onExpired) {
    CallbackNode node{TimeUtils::NowSecond(clock), std::move(onReply), std::move(onExpired)};
    callbacks.Set(key, std::make_shared<CallbackNode>(std::move(node)));
}

void PendingRequests::SentOn(std::int64_t key, const std::shared_ptr<NetConnection>& connection) {
    if (const auto* node = callbacks.Find(key)) (*node)->nc = connection;
}

std::optional<ReplyCallback> PendingRequests::Take(std::int64_t key) {
    const auto node = callbacks.GetOr(key, nullptr);
    if (!node) return std::nullopt;
    callbacks.Remove(key);
    // The sweep may have listed it already, and must not report a request that was answered.
    node->expired = true;
    return std::move(node->cb);
}

void PendingRequests::SweepOne(std::int64_t expireSeconds, const ExpiryCallback& fallback) {
    if (checkTimeoutLst.empty()) {
        for (const auto& [key, node] : callbacks) checkTimeoutLst.push_back(node);
        return;
    }
    const auto node = std::move(checkTimeoutLst.front());
    checkTimeoutLst.pop_front();
    // With `expireSeconds` 10 and the clock at 100, a request added at 90 is spared and one added
    // at 89 is reported.
    if (node->expired || node->time >= TimeUtils::NowSecond(clock) - expireSeconds) return;

    node->expired = true;
    // Taking the callback out of the node keeps Abandon from calling it a second time.
    const ExpiryCallback own = std::exchange(node->usrDefinedExpireProcess, nullptr);
    if (const ExpiryCallback& report = own ? own : fallback) report(node->IsConnected());
}

void PendingRequests::Abandon() {
    for (const auto& node : callbacks.Values()) {
        if (const auto report = std::exchange(node->usrDefinedExpireProcess, nullptr)) report(node->IsConnected());
    }
    callbacks.Clear();
    checkTimeoutLst.clear();
}

} // namespace Quorin
