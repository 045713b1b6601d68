#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Forward.h"
#include "data/TileType.h"
#include "data/rows/BattleRows.h"

namespace Quorin {

class IBattleRun;
class Npc;

/// Builds units from the tables of the current `GameData`. Their battle owns them; placing them is up to the caller.
class WarriorFactory {
public:
    using IDs = std::vector<std::string>;

    /// Null for no record. Its runes take effect only with `Hero::Prepare4Battle`. A hero that is only to be shown
    /// belongs on `BattlePVE::FakeBattle`, which the second form uses.
    Hero* CreateHero(const std::shared_ptr<HeroInfo>& info, Battle& battle, int team = 1) const;
    Hero* CreateHero(const std::shared_ptr<HeroInfo>& info) const;
    std::unique_ptr<Rune> CreateHeroRune(std::string_view id) const;

    /// Both scale the unit by the battle's difficulty and the run's mode. Without a run, the battle's own counts.
    Npc* CreateNpc(std::string_view id, Battle& battle, int team, IBattleRun* run = nullptr) const;
    /// The boss and its parts keep the wounds of the run's last attempt.
    BossNpc* CreateBoss(std::string_view id, Battle& battle, int team, IBattleRun* run = nullptr) const;

    // Rows. An unknown ID throws.

    const WarriorConfig& GetHeroCfg(std::string_view id) const;
    /// Of a monster or an elite; the two differ only in their complaint.
    const WarriorConfig& GetNpcCfg(std::string_view id) const;
    const WarriorConfig& GetNpcConfig(std::string_view id) const;
    TileType GetNpcStandableTiles(std::string_view id) const;
    const BossOrPartConfig& GetBossCfg(std::string_view id) const;
    const Table<BossOrPartConfig>& GetBossConfigDic() const;

    bool IsSummoned(std::string_view id) const;
    bool AvailableBoss(std::string_view id) const;

    // Lists, in table order

    /// The heroes that can be recruited: not Kayle, who is IronKayle's second life, nor any with an empty skill list.
    IDs GetHeroIDs(const std::function<bool(const WarriorConfig&)>& filter = nullptr) const;
    IDs GetBossTypes() const;
    IDs GetEliteTypes() const;
    IDs GetNpcTypes(bool includeElite = false) const;
    /// Those that may be placed at random in the environment.
    const IDs& AvailableNpcsOnMapType(const std::string& environment);
    const IDs& AvailableElitesOnMapType(const std::string& environment);

private:
    std::map<std::string, IDs> type2Npcs;
    std::map<std::string, IDs> elitesDic;
};

/// The table rows behind living units.
namespace WarriorFactoryEx {

/// With the bonus that IronKayle's last rune gives.
WarriorConfig Cfg(const HeroInfo& info);
const WarriorConfig& HeroCfg(const Warrior* hero);
const WarriorConfig& NpcCfg(const Warrior* npc);
const Quorin::BossOrPartConfig& BossOrPartConfig(const Warrior* boss);
bool IsSummoned(const Warrior* unit);

/// The skills that a monster, boss or part is born with; the second has null for one that it has lost.
std::vector<std::string> GetAllSkillIDs(const Warrior* monster);
std::vector<Skill*> GetAllSkills(const Warrior* monster);
/// `displayable` says which skills the player is shown.
std::vector<Skill*> GetHeroAllSkills(const Warrior* hero, const std::function<bool(const Skill*)>& displayable);

} // namespace WarriorFactoryEx
} // namespace Quorin
