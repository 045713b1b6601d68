#pragma once

#include "framework/Assert.h"
#include "progression/profile/Player.h"
#include "progression/profile/Refusal.h"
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

    static void Answer(IWriteableBuffer& reply, bool accepted, const auto&... more) {
        reply.Write(accepted);
        (reply.Write(more), ...);
    }

    /// Changes who or what stands in the slots of the run in play, which a challenge forbids. Always saves.
    void Rearrange(IWriteableBuffer& reply, const std::function<bool(PlayerInfo&)>& rule) const {
        Player& p = CurPlayer();
        if (p.Run().GameMode == GameMode::Fixed) {
            Answer(reply, false, Refusal::FixModeLimit);
        } else if (rule(p.Run())) {
            Answer(reply, true);
        } else {
            Answer(reply, false, Refusal::General);
        }
        Save(p);
    }
};

} // namespace Quorin
