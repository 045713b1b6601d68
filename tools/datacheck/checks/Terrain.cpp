// Every environment can be populated, and no map can strand a hero or shelter a monster.

#include <algorithm>

#include "battle/Effect.h"
#include "battle/factories/BattleFactory.h"
#include "battle/factories/MapItemFactory.h"
#include "datacheck/Checker.h"
#include "framework/grid/Walks.h"

namespace Quorin {
namespace {

using CellSet = std::set<std::array<int, 2>>;

// Checks these environments by name, so one missing from the list goes untested.
constexpr std::array environments{"Arena",  "Cave", "City", "Desert",  "Forest",   "Grass",
                                  "Palace", "Sea",  "Snow", "Volcano", "Warehouse"};

std::string Name(int x, int y) {
    return fmt::format("({}, {})", x, y);
}

/// A map as a hero on foot finds it, setting out from the first start cell.
class Survey {
public:
    // A null boss, or a map without a Boss position, leaves Body empty. CheckField relies on this
    // before it dereferences either of them.
    Survey(const GameData& data, const MapData& map, const BossOrPartConfig* boss)
        : grid(BattleFactory::MapWidth, BattleFactory::MapHeight) {
        grid.SetMapData(map);
        for (const FixedMapObj& item : map.FixedItems) {
            // Only items whose SetPos is 1 block the way; any other fixed item leaves its cell
            // open.
            if (data.MapItems.At(item.id).SetPos == 1) blocked.insert({item.x, item.y});
        }
        if (boss && map.Boss) {
            FC::For2(boss->Width, boss->Height, [&](int dx, int dy) {
                // The body grows from its anchor toward larger x and smaller y. A boss 2 wide and
                // 2 high at (5, 4) covers (5, 4), (6, 4), (5, 3) and (6, 3).
                Body.insert({map.Boss->x + dx, map.Boss->y - dy});
            });
        }
        // Comes last because Flood reads the grid, the blocked cells and Body. The map must have
        // at least one hero start cell, which CheckField ensures.
        Flood(map.RespawnForChamp[0][0], map.RespawnForChamp[0][1]);
    }

    CellSet Body;

    bool Reaches(int x, int y) const { return reached.contains({x, y}); }
    // The cell itself need not be reachable, only one of its four direct neighbours; a diagonal
    // neighbour does not count.
    bool CanStrike(int x, int y) const {
        return Reaches(x - 1, y) || Reaches(x + 1, y) || Reaches(x, y - 1) || Reaches(x, y + 1);
    }
    bool IsPerch(int x, int y) const { return Matches(grid.Tiles(x, y), TileType::LowLand | TileType::HighLand); }

private:
    void Flood(int x, int y) {
        if (!grid.WalkableAt(x, y, TileType::Ground) || blocked.contains({x, y}) || Body.contains({x, y})) return;
        // The cell is recorded before its neighbours are visited, and only a first insertion goes
        // on. Without that, two adjacent cells would call each other forever.
        if (reached.insert({x, y}).second) FC::ObliqueSquareFor(x, y, 1, std::bind_front(&Survey::Flood, this));
    }

    BattleMap grid;
    CellSet blocked;
    CellSet reached;
};

// Needs map.Boss to be set. Each part must be within reach by its own cell, and so must at least
// one body cell that no part covers. With a part at Dx 1, Dy -1, the boss at (5, 4) has (6, 3)
// taken out of `bare`, and one of the other three has to be in reach. If parts cover the whole
// body, `bare` is empty and the boss counts as out of reach.
void CheckLair(const Row& row, const MapData& map, const BossOrPartConfig& boss, const Survey& survey) {
    CellSet bare = survey.Body;
    for (const auto& [id, part] : boss.Subs.value_or(Table<BossOrPartConfig>())) {
        const std::array cell{map.Boss->x + part.Dx, map.Boss->y + part.Dy};
        row.Expect(survey.CanStrike(cell[0], cell[1]), "no sword can reach " + id);
        bare.erase(cell);
    }
    row.Expect(std::ranges::any_of(bare, [&](const auto& cell) { return survey.CanStrike(cell[0], cell[1]); }),
               "no sword can reach the boss");
}

void CheckField(const GameData& data, const Row& row, const std::string& name, const MapData& map) {
    MapItemFactory::MapId(map.Env);
    // Survey reads the first start cell without a test of its own, so the remaining checks cannot
    // run on a map that fails here.
    if (!row.Expect(map.RespawnForChamp.size() >= 4, "needs 4 hero start cells")) return;

    const BossOrPartConfig* boss = nullptr;
    for (const auto& [id, candidate] : data.Bosses) {
        // If several bosses name this map, the last one in the table is used.
        if (candidate.Map == name) boss = &candidate;
    }
    const Survey survey(data, map, boss);

    // One set for both sides: a cell listed twice is reported once, and a monster's start must be
    // reachable just like a hero's.
    CellSet starts(map.RespawnForChamp.begin(), map.RespawnForChamp.end());
    starts.insert(map.RespawnForEnemy.begin(), map.RespawnForEnemy.end());
    for (const auto& [x, y] : starts) row.Expect(survey.Reaches(x, y), "the start cell " + Name(x, y) + " is cut off");
    for (const FixedMapObj& decoration : map.Decorations) {
        row.Expect(!starts.contains({decoration.x, decoration.y}), decoration.id + " lies on a start cell");
    }
    if (map.EscapePort) row.Expect(survey.Reaches(map.EscapePort->x, map.EscapePort->y), "the exit is cut off");
    // A body with cells implies that both boss and map.Boss are set.
    if (!survey.Body.empty()) CheckLair(row, map, *boss, survey);

    FC::For2(BattleFactory::MapWidth, BattleFactory::MapHeight, [&](int x, int y) {
        row.Expect(!survey.IsPerch(x, y) || survey.CanStrike(x, y), "no sword can reach a flyer on " + Name(x, y));
    });
}

} // namespace

void CheckTerrain(Checker& check) {
    const GameData& data = check.Data;
    for (const std::string& name : data.Assets.List("Config/Maps")) {
        const Row row = check.At("Config/Maps/" + name);
        // The map is loaded inside the lambda, so loading runs under the row's Try as well.
        row.Try([&] { CheckField(data, row, name, data.Map(name)); });
    }
    // BO06 is asked for by name, since the loop above sees only maps that are listed.
    check.At("Config/Maps/BO06").Try([&] { data.Map("BO06"); });
    check.ForEach("Config/battles", data.Battles, [](const Row& row, const BattlePVEConfig& battle) {
        row.Expect(battle.Type == row.Key, "a battle's ID is its Type, by which an undo rebuilds it");
    });

    WarriorFactory& warriors = QuorinFactory::WarriorFactory();
    for (const std::string environment : environments) {
        // `candidates` is a callable rather than a finished result, so the factory call happens
        // inside Try.
        const auto expect = [&](const std::string& path, const auto& candidates) {
            const Row row = check.At(path);
            row.Try([&] { row.Expect(!candidates().empty(), "has nothing for " + environment); });
        };
        expect("Config/npcs", [&] { return warriors.AvailableNpcsOnMapType(environment); });
        expect("Config/elite", [&] { return warriors.AvailableElitesOnMapType(environment); });
        expect("Config/NewMapItem", [&] { return MapItemFactory::AvailableItems(environment); });
    }
}

} // namespace Quorin
