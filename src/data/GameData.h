#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/AssetStore.h"
#include "data/ConfigManager.h"
#include "data/MapData.h"
#include "data/rows/BattleRows.h"
#include "data/rows/EquipRows.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// Every table that the rules read, parsed once at start-up. Only tests change one afterwards, in a copy.
class GameData : public SingleInstance<GameData> {
public:
    /// Throws, naming the table, when one is missing or broken.
    explicit GameData(AssetStore assets = AssetStore());

    /// The map file of that name. Every file of the maps' folder is read and checked at start-up (`MapCheck`); another
    /// is read on first use. A battle takes a copy, since it reorders the start cells.
    const MapData& Map(const std::string& name) const;
    /// Stands in for the file of that name.
    void SetMap(const std::string& name, MapData map);

    // Loaded in the order of declaration.
    AssetStore Assets;
    Table<MapItemConfig> MapItems;
    Table<EquipConfig> Equips;
    Table<EnchantAttrInfo> EnchantAttrs;
    Table<WarriorConfig> Heros;
    Table<WarriorConfig> Npcs;
    Table<WarriorConfig> Elites;
    Table<BossOrPartConfig> Bosses;
    Table<MonsterAttrCalInfo> MonsterAttrCal;
    Table<Table<int>> Skills; ///< Skill ID to its parameters.
    Table<BattleEffectInfo> BattleEffects;
    Table<StateConfig> States;
    Table<BattlePVEConfig> Battles;
    Table<std::vector<std::string>> AvailableMaps; ///< Battle type to map names.
    Table<std::vector<std::string>> NeedUnlock;
    Table<AchievementInfo> Achievements;
    ConfigManager Config;

private:
    mutable std::map<std::string, MapData> maps;
};

} // namespace Quorin
