// Every map file is well formed, and has what the battles that are fought on it need.

#include "datacheck/Checker.h"

namespace Quorin {
namespace {

// Checks each map file on its own first, then again for the battles and bosses that use it.
// CheckMapFile looks at size, cells and names, while CheckBattleOn counts start cells and what an
// escape needs. CheckMaps drives both and reports battle failures under the map's row, not the
// battle's. A map used by several battles is therefore checked once for each of them.
constexpr int width = 10;
constexpr int height = 6;
constexpr std::size_t partySize = 4;

bool Inside(int x, int y) {
    return x >= 0 && x < width && y >= 0 && y < height;
}

void CheckMapFile(const GameData& data, const Row& row, const MapData& map) {
    // The lookup of start tiles below relies on all 60 entries, so a map of another size is left
    // here.
    if (!row.Expect(map.tiles.size() == width * height, "tiles must have 60 entries")) return;
    row.Expect(map.RandomItemsNum.size() == 2 && map.RandomItemsNum[0] <= map.RandomItemsNum[1],
               "RandomItemsNum is [least, most]");

    // Start cells, NPCs and items share this one set, so no two of them may stand on the same
    // cell.
    std::set<std::array<int, 2>> taken;
    // A cell off the map fails the first test and is never entered in the set.
    const auto take = [&](int x, int y) {
        return row.Expect(Inside(x, y), fmt::format("({}, {}) is off the map", x, y)) &&
               row.Expect(taken.insert({x, y}).second, fmt::format("({}, {}) is taken twice", x, y));
    };
    for (const auto* cells : {&map.RespawnForChamp, &map.RespawnForEnemy}) {
        for (const auto& [x, y] : *cells) {
            if (!take(x, y)) continue;
            // Tiles are stored row by row: cell (3, 2) is entry 2 * 10 + 3 = 23. Cells that take
            // refused were skipped, which keeps the index in range.
            row.Expect(Matches(map.tiles[y * width + x], TileType::Ground),
                       fmt::format("the start cell ({}, {}) is not ground", x, y));
        }
    }
    for (const FixedMapObj& npc : map.FixedNpcs) {
        take(npc.x, npc.y);
        if (!data.Elites.Contains(npc.id)) row.Refers(npc.id, data.Npcs, "Config/npcs or Config/elite");
    }
    for (const FixedMapObj& item : map.FixedItems) {
        take(item.x, item.y);
        row.Refers(item.id, data.MapItems, "Config/NewMapItem");
    }
    // Decorations only have to lie on the map; they may share a cell with anything.
    for (const FixedMapObj& decoration : map.Decorations) {
        row.Expect(Inside(decoration.x, decoration.y), decoration.id + " is off the map");
    }
}

void CheckBattleOn(const Row& row, const MapData& map, const BattlePVEConfig& battle) {
    // An Elite battle with a MonsterNum of 3 needs 4 cells, one of them for the elite.
    const int enemies = battle.MonsterNum + (battle.Type == "Elite" ? 1 : 0);
    row.Expect(std::ssize(map.RespawnForEnemy) >= enemies, fmt::format("needs {} enemy start cells", enemies));

    // One hero escapes alone; the caravan takes a hero's start cell.
    const std::size_t allies = battle.Type == "Escape" ? 1 : battle.Type == "Protect" ? partySize + 1 : partySize;
    row.Expect(map.RespawnForChamp.size() >= allies, fmt::format("needs {} hero start cells", allies));

    if (battle.Type != "Escape") return;
    row.Expect(map.EscapePort && Inside(map.EscapePort->x, map.EscapePort->y), "needs an EscapePort on the map");
    row.Expect(map.RoundLimit > 0, "needs a RoundLimit");
}

} // namespace

void CheckMaps(Checker& check) {
    const GameData& data = check.Data;
    const auto mapRow = [&](const std::string& name) { return check.At("Config/Maps/" + name); };

    for (const std::string& name : data.Assets.List("Config/Maps")) {
        mapRow(name).Try([&] { CheckMapFile(data, mapRow(name), data.Map(name)); });
    }
    check.ForEach("Config/avaliablemaps", data.AvailableMaps, [&](const Row&, const std::vector<std::string>& names) {
        for (const std::string& name : names) data.Map(name);
    });
    check.ForEach("Config/battles", data.Battles, [&](const Row& row, const BattlePVEConfig& battle) {
        row.OneOf("Type", battle.Type, {"Normal", "Elite", "Boss", "Escape", "Protect"});
        // This holds in both directions: the row "Boss" must have the type, and no other row may.
        if (!row.Expect((battle.Type == "Boss") == (row.Key == "Boss"), "only the battle \"Boss\" is of that type"))
            return;
        if (battle.Type == "Boss") return;
        // A battle's own list of maps replaces the list for its type.
        for (const std::string& name : battle.Maps.value_or(data.AvailableMaps.GetOr(battle.Type, {}))) {
            CheckBattleOn(mapRow(name), data.Map(name), battle);
        }
    });
    check.ForEach("Config/boss", data.Bosses, [&](const Row& row, const BossOrPartConfig& boss) {
        if (boss.AI.value_or("").empty()) return;
        const MapData& map = data.Map(boss.Map);
        // The body reaches right and towards smaller y from its cell. A boss 3 wide and 2 high at
        // (4, 3) ends at (6, 2), and with both corners inside, the whole body is.
        row.Expect(map.Boss && Inside(map.Boss->x, map.Boss->y) &&
                       Inside(map.Boss->x + boss.Width - 1, map.Boss->y - boss.Height + 1),
                   "does not fit the Boss cell of " + boss.Map);
        CheckBattleOn(mapRow(boss.Map), map, data.Battles.GetOr("Boss", {}));
    });
}

} // namespace Quorin
