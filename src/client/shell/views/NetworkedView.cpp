/*
 * Passes a view's reads to the client core and its messages to the fake network. Use what an
 * accessor returns at once instead of storing it, since a sync may replace the profile.
 */
#include "client/shell/views/NetworkedView.h"

#include "progression/requests/ClientCore.h"
#include "progression/server/FakeServer.h"

namespace Quorin {

Player& NetworkedView::Me() const {
    return ClientCore::Instance().Profile();
}

PlayerManager& NetworkedView::PlayerManager() const {
    return ClientCore::Instance().PlayerManager();
}

TrialManager& NetworkedView::TrialManager() const {
    return ClientCore::Instance().TrialManager();
}

TeamHeroManager& NetworkedView::TeamHeroManager() const {
    return ClientCore::Instance().TeamHeroManager();
}

EquipManager& NetworkedView::EquipManager() const {
    return ClientCore::Instance().EquipManager();
}

void NetworkedView::Request(std::string_view op, const PayloadWriter& payload, ReplyReader onReply,
                            const std::function<void(bool)>& onExpired) const {
    // The name is asked for at each call, so an override of `ToModuleName` decides where the
    // request goes.
    FakeNetworkExt::Request(*this, ToModuleName(), op, payload, std::move(onReply), onExpired);
}

void NetworkedView::Send(std::string_view op, const PayloadWriter& payload) const {
    FakeNetworkExt::Send(*this, ToModuleName(), op, payload);
}

void NetworkedView::SyncPlayer(Action done) {
    // An empty action stays empty: wrapped, it would look callable and throw when run.
    ClientCore::Instance().SyncPlayer(done ? Action(WhileAlive(std::move(done))) : Action());
}

} // namespace Quorin
