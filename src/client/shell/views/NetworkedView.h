#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "progression/server/ComponentWithNetwork.h"

namespace Quorin {

class Button;
class EquipManager;
class IReadableBuffer;
class IWriteableBuffer;
class Image;
class Player;
class PlayerManager;
class TeamHeroManager;
class Text;
class TrialManager;

/// May be empty.
using Action = std::function<void()>;

/// A behaviour that reads the profile in play and talks to the server. It keeps nothing: each accessor asks the core.
class NetworkedView : public Behaviour, public INetworkModule {
public:
    virtual std::string ToModuleName() const { return "Echo"; }

    /// Throws while no slot is entered; `UIExt::Me` gives null instead.
    virtual Player& Me() const;
    virtual Quorin::PlayerManager& PlayerManager() const;
    virtual Quorin::TrialManager& TrialManager() const;
    virtual Quorin::TeamHeroManager& TeamHeroManager() const;
    virtual Quorin::EquipManager& EquipManager() const;

    /// Wraps a callback so that it does nothing once this view is destroyed, as any transition may do to a hidden one:
    ///
    ///     TrialRequests::SelectTrialRoute(i, WhileAlive([this](const Reply<>& reply) { ... }));
    template <class Function>
    auto WhileAlive(Function function) {
        return [self = Weak<Behaviour>(this), function = std::move(function)](auto&&... args) {
            if (self) function(args...);
        };
    }

    /// For what progression/requests has no function. `onReply` runs even if the view is gone.
    void Request(std::string_view op, const std::function<void(IWriteableBuffer&)>& payload,
                 std::function<void(IReadableBuffer&)> onReply, const std::function<void(bool)>& onExpired = {}) const;
    void Send(std::string_view op, const std::function<void(IWriteableBuffer&)>& payload) const;
    /// Replaces the profile in play by the server's copy, or by none.
    void SyncPlayer(Action done = {});
};

} // namespace Quorin
