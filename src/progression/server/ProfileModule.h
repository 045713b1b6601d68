#pragma once

#include "framework/Assert.h"
#include "progression/profile/Player.h"
#include "progression/server/ComponentWithNetwork.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

/// Base of the four modules, whose handlers find a profile in the store, apply a rule, reply and save.
class ProfileModule : public ComponentWithNetwork {
public:
    explicit ProfileModule(FakeSessionContainer& store) : FSS(store) {}

    FakeSessionContainer& FSS;

protected:
    /// The profile in play. Throws without one.
    Player& CurPlayer() const {
        FC::Assert(FSS.CurPlayer() != nullptr, "no profile is in play");
        return *FSS.CurPlayer();
    }

    /// Reads a profile's ID. Throws unless that profile is loaded.
    Player& ReadPlayer(IReadableBuffer& data) const {
        const std::string id = data.ReadStringOrEmpty();
        const PlayerPtr p = FSS.GetPlayer(id);
        FC::Assert(p != nullptr, [&] { return "no such profile: " + id; });
        return *p;
    }

    void Save(Player& p) const { FSS.Save(p.shared_from_this()); }
};

} // namespace Quorin
