/*
 * Passes messages on to the in-process server under the name that `ToModuleName` gives, which is
 * "Player" unless a subclass overrides it.
 */
#include "client/account/GameManager.h"

#include "progression/server/FakeServer.h"

namespace Quorin {

void GameManager::Request(std::string_view op, const Writer& write, ReplyCallback onReply,
                          const ExpiryCallback& onExpired) const {
    FakeNetworkExt::Request(*this, ToModuleName(), op, write, std::move(onReply), onExpired);
}

void GameManager::Send(std::string_view op, const Writer& write) const {
    FakeNetworkExt::Send(*this, ToModuleName(), op, write);
}

} // namespace Quorin
