#pragma once

#include "progression/server/ProfileModule.h"

namespace Quorin {

class PlayerManager;

/// The module "Player": save slots, the home base, the tutorial and the defaults of a new run.
class PlayerManagerSrv final : public ProfileModule {
public:
    using ProfileModule::ProfileModule;

private:
    /// Changes the profile and writes the reply.
    using Change = std::function<void(Player& p, IReadableBuffer& data, IWriteableBuffer& reply)>;

    void RegMsg() override;
    void RegisterSlots();
    void RegisterRunSetUp();
    void RegisterBuildings();
    void RegisterGrants();
    void RegisterGuide();
    void RegisterUnlocks();
    void RegisterDefaults();
    void RegisterDifficulties();
    void RegisterCloudSaves();

    /// For the profile in play, and for the one that the payload names first. Both save, also after a refusal.
    void OnCurrent(const std::string& op, Change change);
    void OnNamed(const std::string& op, Change change);
    /// Leaves the change to the next save.
    void OnNamedUnsaved(const std::string& op, Change change);

    void UpgradeIdol(IReadableBuffer& data, IWriteableBuffer& reply);

    Quorin::PlayerManager& PlayerManager() const;
};

} // namespace Quorin
