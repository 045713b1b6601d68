#include "data/GameData.h"

#include <algorithm>

#include "data/HeroInfo.h"
#include "data/MapCheck.h"
#include "data/reader/CsvHelper.h"
#include "data/reader/DataError.h"
#include "data/reader/JsonReader.h"

namespace Quorin {
namespace {

constexpr std::size_t EnchantKinds = 4;
constexpr std::string_view BattleCardTypes[] = {"ATK", "ES", "PT", "EN"};

template <class Row>
Table<Row> JsonTable(const AssetStore& assets, const std::string& name) {
    Table<Row> table;
    JsonReader::LoadConfig(assets, name, table);
    return table;
}

template <class Row>
Table<Row> CsvTable(const AssetStore& assets, const std::string& name, char separator) {
    Table<Row> table;
    CsvHelper::Load(assets, "Config/" + name, separator, table);
    return table;
}

Table<EquipConfig> EquipTable(const AssetStore& assets) {
    // Nothing reads "equips", but a set of tables without it is incomplete.
    if (!assets.LoadConfig("equips")) throw std::runtime_error("can not find table Config/equips");
    auto table = CsvTable<EquipConfig>(assets, "equipNew", '*');
    for (auto& [id, row] : table) {
        row.ID = id;
        // Enchanting looks its kind up in EncOP, one number for each of the four kinds.
        if (row.Enc != 0 && row.EncOPArr().size() != EnchantKinds) {
            throw DataError::InField("Config/equipNew", id, "EncOP",
                                     fmt::format("an enchantable piece needs {} numbers", EnchantKinds));
        }
        row.KeepCooked();
    }
    return table;
}

Table<MapItemConfig> MapItemTable(const AssetStore& assets) {
    auto table = JsonTable<MapItemConfig>(assets, "NewMapItem");
    for (const auto& [id, item] : table) {
        // A battle strews its random items by their environments, and stops at an item that lists none.
        if (!item.Env) throw DataError::InField("Config/NewMapItem", id, "Env", "is required, if only []");
    }
    return table;
}

Table<BossOrPartConfig> BossTable(const AssetStore& assets) {
    auto table = JsonTable<BossOrPartConfig>(assets, "boss");
    for (const auto& [id, boss] : table) {
        // A boss's battle builds its parts from Subs, and stops at a boss that has none.
        if (!boss.Subs) throw DataError::InField("Config/boss", id, "Subs", "is required, if only {}");
    }
    return table;
}

Table<WarriorConfig> HeroTable(const AssetStore& assets) {
    auto table = JsonTable<WarriorConfig>(assets, "heros");
    for (const auto& [id, hero] : table) {
        // A hero switches between its two card types, and each is dealt by its name.
        if (hero.CardTypes.size() < 2) {
            throw DataError::InField("Config/heros", id, "CardTypes", "needs two card types");
        }
        for (const std::string& type : hero.CardTypes) {
            if (std::ranges::find(BattleCardTypes, type) == std::end(BattleCardTypes)) {
                throw DataError::InField("Config/heros", id, "CardTypes",
                                         fmt::format("\"{}\" is none of ATK, ES, PT and EN", type));
            }
        }
        // A hero's rune slots are bought and equipped by number, and each slot makes the rune of its place.
        if (std::ssize(hero.Runes) != HeroInfo::RuneSlots) {
            throw DataError::InField("Config/heros", id, "Runes",
                                     fmt::format("needs {} runes, one for each slot", HeroInfo::RuneSlots));
        }
    }
    return table;
}

Table<BattlePVEConfig> BattleTable(const AssetStore& assets) {
    auto table = JsonTable<BattlePVEConfig>(assets, "battles");
    for (const auto& [id, battle] : table) {
        if (battle.MonsterNum < 0) {
            throw DataError::InField("Config/battles", id, "MonsterNum", "cannot be below 0");
        }
    }
    return table;
}

} // namespace

GameData::GameData(AssetStore assets)
    : Assets(std::move(assets)),
      MapItems(MapItemTable(Assets)),
      Equips(EquipTable(Assets)),
      EnchantAttrs(CsvTable<EnchantAttrInfo>(Assets, "enchantattr", ',')),
      Heros(HeroTable(Assets)),
      Npcs(JsonTable<WarriorConfig>(Assets, "npcs")),
      Elites(JsonTable<WarriorConfig>(Assets, "elite")),
      Bosses(BossTable(Assets)),
      MonsterAttrCal(CsvTable<MonsterAttrCalInfo>(Assets, "monsterattrcal", ',')),
      Skills(JsonTable<Table<int>>(Assets, "skills")),
      BattleEffects(CsvTable<BattleEffectInfo>(Assets, "battleeffect", '*')),
      States(JsonTable<StateConfig>(Assets, "states")),
      Battles(BattleTable(Assets)),
      AvailableMaps(JsonTable<std::vector<std::string>>(Assets, "avaliablemaps")),
      NeedUnlock(JsonTable<std::vector<std::string>>(Assets, "needUnlock")),
      Achievements(CsvTable<AchievementInfo>(Assets, "achievement", ',')),
      Config(Assets) {
    MapCheck::RefuseUnplayable(*this);
}

const MapData& GameData::Map(const std::string& name) const {
    if (const auto found = maps.find(name); found != maps.end()) return found->second;
    MapData map;
    JsonReader::LoadConfig(Assets, "Maps/" + name, map);
    return maps[name] = std::move(map);
}

void GameData::SetMap(const std::string& name, MapData map) {
    maps[name] = std::move(map);
}

} // namespace Quorin
