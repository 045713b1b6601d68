#include "data/MapCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "data/GameData.h"
#include "data/reader/DataError.h"

namespace Quorin {
namespace {

// A party holds four heroes; an escape is made by one hero alone, and a caravan to protect takes a hero's start cell.
constexpr std::size_t PartySize = 4;

bool OnBoard(int x, int y) {
    return x >= 0 && x < MapData::Width && y >= 0 && y < MapData::Height;
}

[[noreturn]] void Refuse(const std::string& name, const std::string& field, const std::string& problem) {
    throw DataError::InMap(name, field, problem);
}

/// What a battle of this kind needs beyond what every battle needs.
void RefuseUnfit(const std::string& name, const MapData& map, const BattlePVEConfig& battle) {
    // Drawn by every battle the factory builds; the tutorial places its own items and never reads it.
    const auto& items = map.RandomItemsNum;
    if (items.size() != 2 || items[0] > items[1]) Refuse(name, "RandomItemsNum", "needs two numbers, the least first");
    const std::size_t enemies = static_cast<std::size_t>(battle.MonsterNum) + (battle.Type == "Elite" ? 1 : 0);
    if (map.RespawnForEnemy.size() < enemies) {
        Refuse(name, "RespawnForEnemy", fmt::format("a battle {} needs {} enemy start cells", battle.Type, enemies));
    }
    const std::size_t heroes = battle.Type == "Escape" ? 1 : battle.Type == "Protect" ? PartySize + 1 : PartySize;
    if (map.RespawnForChamp.size() < heroes) {
        Refuse(name, "RespawnForChamp", fmt::format("a battle {} needs {} hero start cells", battle.Type, heroes));
    }
    if (battle.Type == "Escape") {
        if (!map.EscapePort) Refuse(name, "EscapePort", "an escape needs its exit");
        if (map.RoundLimit <= 0) Refuse(name, "RoundLimit", "an escape needs a limit of at least one round");
    }
}

/// A boss stands with its parts on the map's `Boss` cell, its anchor: its smallest x and largest y.
void RefuseUnfitForBoss(const std::string& name, const MapData& map, const std::string& id,
                        const BossOrPartConfig& boss) {
    if (!map.Boss) Refuse(name, "Boss", fmt::format("the boss {} needs its cell", id));
    const int x = map.Boss->x;
    const int y = map.Boss->y;
    bool fits = OnBoard(x, y) && OnBoard(x + boss.Width - 1, y - boss.Height + 1);
    if (boss.Subs) {
        for (const auto& [part, config] : *boss.Subs) fits = fits && OnBoard(x + config.Dx, y + config.Dy);
    }
    if (!fits)
        Refuse(name, "Boss", fmt::format("the boss {} and its parts do not fit on the board at [{}, {}]", id, x, y));
}

} // namespace

void MapCheck::RefuseBroken(const GameData& data, const std::string& name, const MapData& map) {
    constexpr std::size_t cells = std::size_t{MapData::Width} * MapData::Height;
    if (map.tiles.size() > cells) {
        Refuse(name, "tiles", fmt::format("{} tiles are more than the {} cells of the board", map.tiles.size(), cells));
    }

    // A unit, or an item that occupies its cell, stands on a cell of its own; a start cell may be given to either.
    std::set<std::array<int, 2>> taken;
    const auto place = [&](const char* field, int x, int y, bool occupies) {
        if (!OnBoard(x, y)) Refuse(name, field, fmt::format("[{}, {}] is off the board", x, y));
        if (occupies && !taken.insert({x, y}).second) Refuse(name, field, fmt::format("[{}, {}] is given twice", x, y));
    };
    for (const auto& [x, y] : map.RespawnForChamp) place("RespawnForChamp", x, y, true);
    for (const auto& [x, y] : map.RespawnForEnemy) place("RespawnForEnemy", x, y, true);
    for (const FixedMapObj& npc : map.FixedNpcs) {
        if (!data.Npcs.Contains(npc.id) && !data.Elites.Contains(npc.id))
            Refuse(name, "FixedNpcs", fmt::format("\"{}\" is in neither Config/npcs nor Config/elite", npc.id));
        place("FixedNpcs", npc.x, npc.y, true);
    }
    for (const FixedMapObj& item : map.FixedItems) {
        const MapItemConfig* config = data.MapItems.Find(item.id);
        if (!config) Refuse(name, "FixedItems", fmt::format("\"{}\" is not in Config/NewMapItem", item.id));
        place("FixedItems", item.x, item.y, config->SetPos == 1);
    }
    for (const FixedMapObj& decoration : map.Decorations) place("Decorations", decoration.x, decoration.y, false);
    if (map.EscapePort) place("EscapePort", map.EscapePort->x, map.EscapePort->y, false);
}

void MapCheck::RefuseUnplayable(const GameData& data) {
    const std::vector<std::string> files = data.Assets.List("Config/Maps");
    for (const std::string& name : files) RefuseBroken(data, name, data.Map(name));

    // A table that names a map names one of these files.
    const auto named = [&](const char* table, const std::string& row, const std::string& field,
                           const std::string& name) -> const MapData& {
        if (name.empty()) throw DataError::InField(table, row, field, "names no map");
        if (std::ranges::find(files, name) == files.end()) {
            throw DataError::InField(table, row, field, fmt::format("there is no map Config/Maps/{}", name));
        }
        return data.Map(name);
    };
    for (const auto& [id, battle] : data.Battles) {
        // The battle "Boss" is fought on its boss's map.
        if (id == "Boss") continue;
        const auto* maps = battle.Maps ? &*battle.Maps : data.AvailableMaps.Find(battle.Type);
        const char* table = battle.Maps ? "Config/battles" : "Config/avaliablemaps";
        const std::string row = battle.Maps ? id : battle.Type;
        const std::string field = battle.Maps ? "Maps" : battle.Type;
        if (!maps || maps->empty()) throw DataError::InField(table, row, field, "names no map to fight on");
        for (const std::string& name : *maps) RefuseUnfit(name, named(table, row, field, name), battle);
    }
    const BattlePVEConfig* bossBattle = data.Battles.Find("Boss");
    for (const auto& [id, boss] : data.Bosses) {
        // Only a boss with a mind of its own is ever fought.
        if (!bossBattle || !boss.AI || boss.AI->empty()) continue;
        const MapData& map = named("Config/boss", id, "Map", boss.Map);
        RefuseUnfit(boss.Map, map, *bossBattle);
        RefuseUnfitForBoss(boss.Map, map, id, boss);
    }
}

} // namespace Quorin
