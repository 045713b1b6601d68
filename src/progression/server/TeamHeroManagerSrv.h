#pragma once

#include "progression/server/ProfileModule.h"

namespace Quorin {

class TeamHeroManager;

/// The module "TeamHero": the party and heroes of the run in play.
class TeamHeroManagerSrv final : public ProfileModule {
public:
    using ProfileModule::ProfileModule;

private:
    void RegMsg() override;

    void InTeam(IReadableBuffer& data, IWriteableBuffer& reply);
    void OutTeam(IReadableBuffer& data, IWriteableBuffer& reply);
    void EquipRune(IReadableBuffer& data, IWriteableBuffer& reply);
    void SelBattleCard(IReadableBuffer& data, IWriteableBuffer& reply);
    void Revive(IReadableBuffer& data, IWriteableBuffer& reply);
    void Upgrade(IReadableBuffer& data, IWriteableBuffer& reply);
    void Exchange(IReadableBuffer& data, IWriteableBuffer& reply);
    void CheatAddHero(IReadableBuffer& data, IWriteableBuffer& reply);

    /// Reads a hero's ID. Throws unless the run has that hero.
    HeroInfoPtr ReadHero(IReadableBuffer& data) const;
    TeamHeroManager& THMgr() const;
};

} // namespace Quorin
