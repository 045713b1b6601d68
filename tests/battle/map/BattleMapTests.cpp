/*
 * Checks the battle map against cells, orders and messages worked out by hand, and against slow
 * models that are compared with it after each random step. Some cases build a BattleMap directly;
 * those on the Maps fixture place units through helpers such as AddHero and AddBoss, and some of
 * them read back what a scan met through Note and Heard. Most expected orders rest on one rule: a
 * scan goes column by column with rising y, and on each square meets the occupant first, then the
 * things lying there in the order of their table places. The random cases use fixed seeds, so a
 * failure comes back at the same step.
 */
#include "battle/RulesTest.h"
#include "framework/random/SRandom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Maps = RulesTest;

// On this map 10 wide a tile's place in the file is y * 10 + x: entry 9 ends row 0 and entry 10
// opens row 1. The list has 11 entries, so (1, 1), which would be entry 11, keeps the Ground it
// was built with. A list may be shorter than the map's 60 squares, but one of 61 makes SetMapData
// throw.
TEST(MapFiles, TilesAreLaidRowByRow) {
    BattleMap map(10, 6, [](int, int) { return TileType::Ground; });
    MapData file{.tiles = std::vector(11, TileType::LowLand)};
    file.tiles[9] = TileType::Obstacle;
    map.SetMapData(file);
    EXPECT_EQ(map.Tiles(9, 0), TileType::Obstacle);
    EXPECT_EQ(map.Tiles(0, 1), TileType::LowLand);
    EXPECT_EQ(map.Tiles(1, 1), TileType::Ground);
    file.tiles.resize(61);
    EXPECT_ANY_THROW(map.SetMapData(file));
}

// Both sets of squares come back as 0 and no callback may run. The three callbacks raise the same
// counter, so a single stray call shows in the last check.
TEST(MapFiles, AMapWithoutSquaresHasNoneToWalkOnOrScan) {
    const BattleMap map(0, 0);
    EXPECT_EQ(map.PassableSquares(TileType::All, Teams::Player), 0u);
    EXPECT_EQ(map.StandableSquares(TileType::All), 0u);
    int met = 0;
    map.ForeachUnitOfTeam(Teams::Player, [&](int, int, Warrior*) { ++met; });
    map.ForeachUnitOfTeamAsItStands(Teams::Player, [&](int, int, Warrior*) { ++met; });
    map.ForeachCellOfAUnit([&](int, int) { return ++met > 0; });
    EXPECT_EQ(met, 0);
}

// Each index swaps with one drawn from the full range of the list, not from what is left of it: 5
// cells take five draws of Next(5). A single cell still takes its draw although nothing can move,
// and an empty list takes none.
TEST(MapFiles, StartCellsAreShuffledWithOneDrawEachOverTheWholeList) {
    for (const int count : {0, 1, 5}) {
        BattleMap::StartCells cells;
        for (int i = 0; i < count; ++i) cells.push_back({i, 0});
        BattleMap::StartCells expected = cells;
        SRandom random(7), twin(7);
        for (int i = 0; i < count; ++i) std::swap(expected[i], expected[twin.Next(count)]);
        BattleMap::RandomRespawnPlace(cells, random);
        EXPECT_EQ(cells, expected);
        // Both generators began with the same seed, so equal next numbers show that equally many
        // draws were used. One draw more or fewer would shift every later random result.
        EXPECT_EQ(random.Next(), twin.Next());
    }
}

// A boss covers two columns and two rows, and its position is the cell with the lower x and the
// higher y: at (5, 3) it holds (5, 2), (5, 3), (6, 2) and (6, 3). The part at offset (1, 0) lies
// on (6, 3), where a plain lookup gives the part, while asking for a BossNpc still reaches the
// body.
TEST_F(Maps, ABossCoversItsBodyAndItsPartsComeFirst) {
    BossNpc* boss = AddBoss({.Named = "Wyrm", .At = {{5, 3}}});
    BossPart* part = AddPart(boss, 1, 0);
    EXPECT_EQ(boss->Pos(), (Cell{5, 3}));
    EXPECT_EQ(Map().GetAt(6, 3), part);
    EXPECT_EQ(Map().GetAt<BossNpc>(6, 3), boss);
    EXPECT_EQ(Map().GetByID<Warrior>(part->IDInMap), part);
    EXPECT_EQ(Map().GetByID<Hero>(part->IDInMap), nullptr);
    // The lookup by name meets the boss once for each of its four cells, whereas the target lists
    // name it once, at the first cell met: (5, 2) in the scan of the whole map, (6, 2) among the
    // squares around (7, 2).
    EXPECT_EQ(Map().GetByType<Warrior>("Wyrm").size(), 4u);
    EXPECT_EQ(Map().GetAllTargetInfo(), (Targets{{boss, 5, 2}, {part, 6, 3}}));
    EXPECT_EQ(Map().GetAreaTargets(7, 2), (Targets{{boss, 6, 2}, {part, 6, 3}}));

    // Clearing one covered cell takes the whole body off the map. The part lies on a different
    // cell and stays.
    Map().RemoveObjsAt(6, 2, false);
    EXPECT_THAT(Map().GetAllWarriors(), ElementsAre(part));
    Cell pos;
    // A unit that belongs to this map but is not standing on it gives false, not an exception, and
    // leaves x at the map's width, 10, and y at 0.
    EXPECT_FALSE(Map().FindXY(boss, pos.X, pos.Y));
    EXPECT_EQ(pos, (Cell{10, 0}));
}

TEST_F(Maps, APlacementThatClashesChangesNothing) {
    const Unit boss = AddBoss({.At = {{0, 1}}});
    const Unit hero = AddHero({.At = {{5, 0}}});
    // Putting a unit on the cell it already holds is no clash with itself.
    Map().SetObjAt(5, 0, hero);
    // At (4, 1) the body would need (4, 1), (5, 1), (4, 0) and (5, 0), and the hero holds the last
    // of these. The message gives the cell that was asked for, not the one that is taken.
    EXPECT_EQ(FailureOf([&] { Map().SetObjAt(4, 1, boss); }), "position has already be occupied: 4, 1");
    EXPECT_THROW(Map().SetObjAt(9, 3, boss), std::out_of_range);
    // The target cell was free in itself, so finding it empty, with the boss still on (1, 0),
    // shows that a refused placement neither writes a part of the body nor lifts it from its old
    // cells.
    EXPECT_EQ(Map().GetAt(4, 1), nullptr);
    EXPECT_EQ(Map().GetAt(1, 0), boss);
}

TEST_F(Maps, ABigUnitThatMovesOrLeavesFreesEveryCellItCovered) {
    const Unit boss = AddBoss({.At = {{0, 1}}});
    // The body goes from columns 0 and 1, rows 0 and 1, to columns 3 and 4, rows 4 and 5. A cell
    // left behind would block other units and make scans meet the boss where it no longer is.
    Map().SetObjAt(3, 5, boss);
    for (const Cell cell : {Cell{0, 1}, Cell{1, 1}, Cell{0, 0}, Cell{1, 0}})
        EXPECT_EQ(Map().GetAt(cell.X, cell.Y), nullptr);
    for (const Cell cell : {Cell{3, 5}, Cell{4, 5}, Cell{3, 4}, Cell{4, 4}})
        EXPECT_EQ(Map().GetAt(cell.X, cell.Y), boss);

    Map().RemoveObj(boss);
    EXPECT_THAT(Map().GetAllWarriors(), IsEmpty());
    // A removed boss can be placed again. Row 5, which it held before the removal, must not come
    // back with it: it now covers rows 3 and 4.
    Map().SetObjAt(3, 4, boss);
    EXPECT_EQ(Map().GetAt(4, 3), boss);
    EXPECT_EQ(Map().GetAt(4, 5), nullptr);
}

// The hero is added before Reset, so it belongs to the earlier map. Such a unit, or null, raises
// an error with its own message, unlike a unit of this map that is merely off it, for which FindXY
// returns false.
TEST_F(Maps, ObjectsOfAnotherMapAreRejected) {
    const Unit stranger = AddHero({.Named = "Stranger"});
    Reset();
    int x = 0, y = 0;
    EXPECT_EQ(FailureOf([&] { Map().FindXY(stranger, x, y); }), "the obj is not in the map : Stranger");
    EXPECT_EQ(FailureOf([&] { Map().FindXY(nullptr, x, y); }), "the target should not be null");
    EXPECT_EQ(FailureOf([&] { Map().RemoveObj(stranger); }), "the warrior is not in the map");
    EXPECT_EQ(FailureOf([&] { Warrior(nullptr).Pos(); }), "warrior is not in map now");
}

// The four decorations take places 0 to 3 of the table. Removing a and then b frees 0 and then 1,
// so e gets 1 and f gets 0, and the table reads f, e, c, d. Moving c frees place 2 and takes it
// straight back, so its turn does not change.
TEST_F(Maps, ScansGoByColumnAndNewObjectsTakeTheLastFreedPlace) {
    const auto lay = [&](std::string id, int x, int y) {
        auto* decoration = Battle().Make<MapDecoration>(&Battle());
        decoration->ID = std::move(id);
        Battle().AddObjAt(x, y, decoration);
        return decoration;
    };
    auto *a = lay("a", 1, 0), *b = lay("b", 1, 0), *c = lay("c", 9, 5);
    lay("d", 1, 0);
    Map().RemoveObj(a);
    Map().RemoveObj(b);
    lay("e", 1, 0);
    lay("f", 1, 0);
    Map().SetObjAt(1, 0, c);
    AddHero({.Named = "H", .At = {{1, 0}}});
    AddHero({.Named = "G", .At = {{0, 5}}});

    const auto note = [&](int, int, BattleMapObj* obj) { Note(obj->ID); };
    Map().ForeachObjs(note);
    // G stands in column 0 and comes first although it was added last. On (1, 0) the occupant H
    // precedes the things lying there.
    EXPECT_EQ(Heard(), "G H f e c d");
    int visits = 0;
    // The filter is asked about G, H and f, and turns down the second. After the third the last
    // callback returns false, which ends the scan, so e, c and d are not reached.
    const auto skipSecond = [&](BattleMapObj*) { return ++visits != 2; };
    Map().ForeachObjs(note, skipSecond, [&] { return visits < 3; });
    EXPECT_EQ(Heard(), "G f");

    // With true, the things lying on the square go along with its occupant.
    Map().RemoveObjsAt(1, 0, true);
    Map().ForeachObjs(note);
    EXPECT_EQ(Heard(), "G");
}

/// Scans skip the squares that hold nothing; on a map of more than 64 squares that bookkeeping spans several words.
TEST(MapScans, ScansOfALargeMapFollowEveryPlacementMoveAndRemoval) {
    // This map has 84 squares. A square's number is x * 7 + y, so (9, 0) is 63, the last bit of
    // the first 64-bit word, and (9, 1) is 64, the first bit of the second.
    BattleMap map(12, 7);
    std::vector<std::unique_ptr<MapDecoration>> objects;
    const auto make = [&](std::string id, bool occupies) {
        auto& object = objects.emplace_back(std::make_unique<MapDecoration>(nullptr));
        object->ID = std::move(id);
        // An object set to occupy holds its square alone, like a unit; one that is not lies there
        // and may share the square with others.
        object->SetSetPos(occupies);
        return object.get();
    };
    const auto scan = [&] {
        std::string seen;
        map.ForeachObjs([&](int x, int y, BattleMapObj* obj) { seen += fmt::format("{}{},{} ", obj->ID, x, y); });
        return seen;
    };
    // Squares 0, 63, 64 and 83, and something lying on square 64.
    MapDecoration* a = make("a", true);
    MapDecoration* c = make("c", true);
    MapDecoration* e = make("e", false);
    map.SetObjAt(0, 0, a);
    map.SetObjAt(9, 0, make("b", true));
    map.SetObjAt(9, 1, c);
    map.SetObjAt(9, 1, e);
    map.SetObjAt(11, 6, make("d", true));
    EXPECT_EQ(scan(), "a0,0 b9,0 c9,1 e9,1 d11,6 ");

    // Square 64 loses its occupant but still has e lying on it, so it must stay marked. Only when
    // e is lifted as well may scans pass over it.
    map.SetObjAt(2, 3, c);
    EXPECT_EQ(scan(), "a0,0 c2,3 b9,0 e9,1 d11,6 ");
    map.RemoveObjWithoutPos(e);
    map.RemoveObjsAt(0, 0, false);
    EXPECT_EQ(scan(), "c2,3 b9,0 d11,6 ");
    // A square that was emptied must be marked again when something returns to it.
    map.SetObjAt(9, 1, a);
    map.SetObjAt(9, 1, e);
    EXPECT_EQ(scan(), "c2,3 b9,0 a9,1 e9,1 d11,6 ");
}

/// What lies on each square is found without going through the whole table of lying objects, up to 64 places of it,
/// and by the table beyond; either way in the table's order, which a plain model of the table gives here.
TEST(MapScans, WhatLiesOnASquareComesInTheTablesOrderWhateverTheTablesSize) {
    BattleMap map(10, 6);
    std::vector<std::unique_ptr<MapDecoration>> objects;
    struct Place {
        MapDecoration* Obj;
        Cell Pos;
    };
    // The model of the table: a lifted object leaves a null place behind, so the places after it
    // keep their numbers, and freed serves as a stack whose last entry is reused first.
    std::vector<Place> table;
    std::vector<std::size_t> freed;
    const auto lift = [&](MapDecoration* obj) {
        const auto place = std::ranges::find(table, obj, &Place::Obj);
        // An object that is not lying anywhere is left alone, so the random steps may pick one
        // that was lifted before.
        if (place == table.end()) return;
        place->Obj = nullptr;
        freed.push_back(static_cast<std::size_t>(place - table.begin()));
        map.RemoveObjWithoutPos(obj);
    };
    const auto lay = [&](MapDecoration* obj, Cell cell) {
        // Lifting first means that an object which already lies somewhere gets its own place back,
        // as that place is now the last one freed. Without this step the model would list it
        // twice.
        lift(obj);
        if (freed.empty()) {
            table.push_back({obj, cell});
        } else {
            table[freed.back()] = {obj, cell};
            freed.pop_back();
        }
        map.SetObjAt(cell.X, cell.Y, obj);
    };
    const auto expected = [&] {
        std::string seen;
        for (int x = 0; x < map.Width; ++x) {
            for (int y = 0; y < map.Height; ++y) {
                if (const BattleMapObj* occupant = map.OccupantAt(x, y)) seen += occupant->ID + " ";
                for (const Place& place : table) {
                    if (place.Obj && place.Pos == Cell{x, y}) seen += place.Obj->ID + " ";
                }
            }
        }
        return seen;
    };
    const auto scanned = [&] {
        std::string seen;
        map.ForeachObjs([&](int, int, BattleMapObj* obj) { seen += obj->ID + " "; });
        return seen;
    };

    // The wall is the one occupant. It stands on a crowded square, so each scan also shows that an
    // occupant comes before the things lying there. It keeps index 0, which the draws below leave
    // out by starting at 1.
    auto& wall = objects.emplace_back(std::make_unique<MapDecoration>(nullptr));
    wall->ID = "wall";
    wall->SetSetPos(true);
    map.SetObjAt(3, 2, wall.get());
    // Most objects pile onto a few squares, and the table grows past 64 places and shrinks back more than once.
    SRandom random(23);
    for (int step = 0; step < 3000; ++step) {
        const int lying = static_cast<int>(std::ranges::count_if(table, [](const Place& p) { return p.Obj; }));
        // Phases of 500 steps alternate: 75 of 100 draws lay an object in a growing phase and 25
        // in a shrinking one. With nothing lying, a step lays one whatever the draw.
        const bool growing = (step / 500) % 2 == 0;
        // Two draws in three choose (3, 2) or (3, 3), so that many objects share a square and
        // their order there matters.
        const Cell cell = random.Next(3) == 0 ? Cell{random.Next(10), random.Next(6)} : Cell{3, random.Next(2, 4)};
        if (random.Next(100) < (growing ? 75 : 25) || lying == 0) {
            // While the wall is the only object there is nothing to lay again, and the range
            // starting at 1 would be empty, so a new object is made.
            const bool fresh = random.Next(3) != 0 || objects.size() < 2;
            if (fresh) {
                auto& made = objects.emplace_back(std::make_unique<MapDecoration>(nullptr));
                made->ID = fmt::format("o{}", objects.size());
            }
            lay(fresh ? objects.back().get() : objects[random.NextIndex(1, static_cast<int>(objects.size()))].get(),
                cell);
        } else {
            lift(objects[random.NextIndex(1, static_cast<int>(objects.size()))].get());
        }
        ASSERT_EQ(scanned(), expected()) << "after step " << step << ", with " << table.size() << " places";
        // The lookup by square must agree with the scan: it gives the first object in table order,
        // or null if nothing lies there.
        const auto first = std::ranges::find_if(table, [&](const Place& p) { return p.Obj && p.Pos == cell; });
        ASSERT_EQ(map.GetObjWithoutPosAt<MapDecoration>(cell.X, cell.Y), first == table.end() ? nullptr : first->Obj);
    }
    // The model adds a place only when no freed one is left, so its size is the largest number of
    // objects that ever lay at once. This check makes sure that the run went well beyond 64
    // places.
    EXPECT_GT(table.size(), 100U);
}

/// A scan for units passes over squares that no unit holds, and over what lies on them while no unit lies anywhere:
/// it must still meet just what a scan of everything meets, through moves, removals and a boss's parts laid and lifted.
TEST_F(Maps, ScansForUnitsTheSquaresAWalkMayTakeAndFreeGroundMeetWhatAScanOfEverythingMeets) {
    std::vector<Warrior*> units;
    for (int i = 0; i < 4; ++i) units.push_back(AddHero({.Named = fmt::format("h{}", i), .At = {{i, 0}}}));
    for (int i = 0; i < 3; ++i) units.push_back(AddEnemy({.Named = fmt::format("e{}", i), .At = {{9, i}}}));
    BossNpc* boss = AddBoss({.Named = "B", .At = {{5, 3}}});
    units.push_back(boss);
    std::vector<BossPart*> parts;
    // The respawn cells matter to the free ground check at the end of each step. The last one,
    // (12, 2), is off the map.
    Map().SetMapData({.RespawnForChamp = {{1, 1}, {9, 5}, {0, 0}, {12, 2}}});
    // The null pointer passed to these lambdas is never read; its type alone selects T.
    const auto scanned = [&]<class T>(T*) {
        std::string seen;
        Map().ForeachObjs<T>([&](int x, int y, T* obj) { seen += fmt::format("{}@{},{} ", obj->ID, x, y); });
        return seen;
    };
    const auto scannedAsItStands = [&]<class T>(T*) {
        std::string seen;
        Map().ForeachUnitAsItStands<T>([&](int x, int y, T* obj) { seen += fmt::format("{}@{},{} ", obj->ID, x, y); });
        return seen;
    };
    // The yardstick is the scan of everything, filtered here by type and, where one is given, by
    // team. It meets a boss once per covered cell, so the faster scans must repeat it as well.
    const auto expected = [&]<class T>(T*, std::optional<int> team = std::nullopt) {
        std::string seen;
        Map().ForeachObjs([&](int x, int y, BattleMapObj* obj) {
            if (Is<T>(obj) && (!team || static_cast<T*>(obj)->Team == *team))
                seen += fmt::format("{}@{},{} ", obj->ID, x, y);
        });
        return seen;
    };
    // By a team's squares: as each step asks afresh, and as the map stands.
    const auto scannedOfTeam = [&]<class T>(T*, int team, bool asItStands) {
        std::string seen;
        const auto note = [&](int x, int y, T* obj) { seen += fmt::format("{}@{},{} ", obj->ID, x, y); };
        if (asItStands) {
            Map().ForeachUnitOfTeamAsItStands<T>(team, note);
        } else {
            Map().ForeachUnitOfTeam<T>(team, note);
        }
        return seen;
    };
    SRandom random(41);
    for (int step = 0; step < 600; ++step) {
        const int what = random.Next(10);
        // Half of the steps move a unit, or bring back one that was removed. A branch further down
        // whose condition fails hands over to the next: with the boss off the map, a 6 lifts a
        // part if there is one, and otherwise drops a decoration.
        if (what < 5) {
            Warrior* unit = units[random.NextIndex(0, static_cast<int>(units.size()))];
            const int x = random.Next(10), y = random.Next(6);
            try {
                Map().SetObjAt(x, y, unit);
            } catch (const std::exception&) {
                // Taken or off the map: nothing changed.
            }
        } else if (what < 6) {
            Map().RemoveObj(units[random.NextIndex(0, static_cast<int>(units.size()))]);
        } else if (what < 8 && boss->IsOnMap() && parts.size() < 6) {
            // The offsets, 0 or 1 across and 0 or -1 in y, keep each part on one of the four cells
            // of the body.
            parts.push_back(AddPart(boss, random.Next(2), -random.Next(2)));
        } else if (what < 9 && !parts.empty()) {
            const int index = random.NextIndex(0, static_cast<int>(parts.size()));
            Map().RemoveObj(parts[index]);
            parts.erase(parts.begin() + index);
        } else {
            auto* decoration = Battle().Make<MapDecoration>(&Battle());
            decoration->ID = fmt::format("d{}", step);
            Battle().AddObjAt(random.Next(10), random.Next(6), decoration);
        }
        if (random.Next(8) == 0) {
            const int x = random.Next(10), y = random.Next(6);
            // A tile may change beneath a unit or an object, so the kept bits must follow tiles as
            // well as placements.
            Map().SetTile(x, y, random.Next(2) == 0 ? TileType::Obstacle : TileType::Ground);
        }
        // The squares a walk may pass or stop on, from the bits the map keeps, as the square by square tests have them.
        const TileType walking = TileType::Ground | TileType::LowLand;
        for (const int team : {Teams::Player, Teams::Enemy}) {
            std::uint64_t passable = 0, standable = 0;
            for (int x = 0; x < Map().Width; ++x) {
                for (int y = 0; y < Map().Height; ++y) {
                    // Squares are numbered by column, so (1, 0) is bit 6 and (9, 5) is bit 59, and
                    // the 60 squares fit one word. The 1 must be 64 bits wide, as shifting a plain
                    // int that far is undefined.
                    const std::uint64_t bit = std::uint64_t{1} << (x * Map().Height + y);
                    if (Map().WalkablePass(x, y, walking, team)) passable |= bit;
                    if (Map().WalkableAt(x, y, walking)) standable |= bit;
                }
            }
            ASSERT_EQ(Map().PassableSquares(walking, team), passable) << step;
            ASSERT_EQ(Map().StandableSquares(walking), standable) << step;
        }
        ASSERT_EQ(scanned(static_cast<Warrior*>(nullptr)), expected(static_cast<Warrior*>(nullptr))) << step;
        ASSERT_EQ(scanned(static_cast<Hero*>(nullptr)), expected(static_cast<Hero*>(nullptr))) << step;
        ASSERT_EQ(scanned(static_cast<BossPart*>(nullptr)), expected(static_cast<BossPart*>(nullptr))) << step;
        ASSERT_EQ(scannedAsItStands(static_cast<Warrior*>(nullptr)), expected(static_cast<Warrior*>(nullptr))) << step;
        ASSERT_EQ(scannedAsItStands(static_cast<Hero*>(nullptr)), expected(static_cast<Hero*>(nullptr))) << step;
        ASSERT_EQ(scannedAsItStands(static_cast<BossPart*>(nullptr)), expected(static_cast<BossPart*>(nullptr)))
            << step;
        for (const int team : {Teams::Player, Teams::Enemy}) {
            for (const bool asItStands : {false, true}) {
                ASSERT_EQ(scannedOfTeam(static_cast<Warrior*>(nullptr), team, asItStands),
                          expected(static_cast<Warrior*>(nullptr), team))
                    << step;
                ASSERT_EQ(scannedOfTeam(static_cast<Hero*>(nullptr), team, asItStands),
                          expected(static_cast<Hero*>(nullptr), team))
                    << step;
            }
        }
        // The map sorts its keys by x and then y, which is the order of a scan, so the cells
        // gathered from it can be compared with the visited ones as lists.
        std::map<std::pair<int, int>, std::vector<BattleMapObj*>> met;
        Map().ForeachObjs([&](int x, int y, BattleMapObj* obj) { met[{x, y}].push_back(obj); });
        // The cells of units, from the bits the map keeps: just those where a scan of everything meets one, so that
        // none stays marked once the last unit there has gone.
        std::vector<Cell> ofUnits;
        for (const auto& [cell, here] : met)
            if (std::ranges::any_of(here, [](BattleMapObj* obj) { return Is<Warrior>(obj); }))
                ofUnits.push_back({cell.first, cell.second});
        std::vector<Cell> visited;
        Map().ForeachCellOfAUnit([&](int x, int y) {
            visited.push_back({x, y});
            return true;
        });
        ASSERT_EQ(visited, ofUnits) << step;
        // A lookup by cell gives a part lying there first, then the first unit met there.
        for (int x = 0; x < Map().Width; ++x) {
            for (int y = 0; y < Map().Height; ++y) {
                // Reading a square where nothing was met adds an empty list for it, which then
                // stands for an empty square both here and in the free ground check.
                const std::vector<BattleMapObj*>& here = met[{x, y}];
                auto first = std::ranges::find_if(here, [](BattleMapObj* obj) { return Is<BossPart>(obj); });
                if (first == here.end())
                    first = std::ranges::find_if(here, [](BattleMapObj* obj) { return Is<Warrior>(obj); });
                // A square that holds only decorations gives null, just like an empty one.
                ASSERT_EQ(Map().GetAt(x, y), first == here.end() ? nullptr : *first)
                    << step << " at " << x << ", " << y;
            }
        }
        // Free ground, where random items go, from the bits, as the squares have it.
        std::vector<Cell> free;
        for (int x = 0; x < Map().Width; ++x) {
            for (int y = 0; y < Map().Height; ++y) {
                // Free ground needs three things at once: a Ground tile, nothing standing or lying
                // on it, and no champion respawn there.
                if (Matches(Map().Tiles(x, y), TileType::Ground) && met[{x, y}].empty() &&
                    !Map().IsTileRespawnForChamp(x, y))
                    free.push_back({x, y});
            }
        }
        ASSERT_EQ(Map().FreeGround(), free) << step;
    }
}

TEST_F(Maps, AUnitLaidDuringAScanForUnitsIsMetAsAScanOfEverythingWouldMeetIt) {
    const Unit hero = AddHero({.Named = "H", .At = {{0, 0}}});
    BossNpc* boss = AddBoss({.Named = "B", .At = {{5, 3}}});
    // When the scan starts no unit lies on any square, and the part is laid while H is being
    // visited. A scan that settled at its start that it could skip lying things would miss it. The
    // boss is met at its four cells, and the part follows on (6, 3), after the body.
    Map().ForeachObjs<Warrior>([&](int, int, Warrior* unit) {
        Note(unit->ID);
        if (unit == hero) AddPart(boss, 1, 0);
    });
    EXPECT_EQ(Heard(), "H B B B B Part0");
}

TEST_F(Maps, LookupsByCellAndSerialTakeTheFirstMet) {
    const Unit stranger = AddHero({.Named = "Stranger"});
    Reset();
    const Unit hero = AddHero({.Named = "H", .At = {{4, 0}}});
    // Serials start over after Reset, so the two heroes share one. The lookup returns the stranger
    // because column 2 is scanned before column 4.
    ASSERT_EQ(hero->IDInMap, stranger->IDInMap);
    Map().SetObjAt(2, 0, stranger);
    EXPECT_EQ(Map().GetByID<Warrior>(hero->IDInMap), stranger);
    EXPECT_EQ(Map().GetByID<Warrior>(-1), nullptr);

    const Unit corner = AddEnemy({.At = {{1, 0}}});
    const Unit below = AddEnemy({.At = {{0, 1}}});
    const Unit diagonal = AddEnemy({.At = {{1, 1}}});
    // The squares around a cell are not taken in scan order: (1, 0) and (1, 1) come before (0, 1).
    // Neighbours off the map are passed over.
    EXPECT_EQ(Map().GetAreaTargets(0, 0), (Targets{{corner, 1, 0}, {diagonal, 1, 1}, {below, 0, 1}}));
}

TEST_F(Maps, TheNearestEnemyIsTheFirstAmongEqualsAndABossCountsAtEachCell) {
    const Unit hero = AddHero({.At = {{4, 3}}});
    EXPECT_EQ(Map().FindNearestTarget(hero), std::nullopt);
    AddEnemy({.At = {{6, 3}}});
    const Unit boss = AddBoss({.At = {{1, 3}}});
    // The enemy on (6, 3) and the boss's cell (2, 3) are both two squares from the hero. Column 2
    // is scanned first, so the boss wins, and the result names that cell, not the boss's own
    // position (1, 3), which is three away.
    EXPECT_EQ(Map().FindNearestTarget(hero), (TargetInfo{boss, 2, 3}));
}

/// A map of up to 64 squares searches over bits, a larger one by the general search, and both must give the same
/// paths. A map one row taller whose last row no unit can enter holds the same ways, so each board is searched both
/// ways and compared: steps cut short, ends that cannot be entered, starts on any ground, and units on the way, which
/// teammates pass but a walk does not end on.
TEST(MapPaths, ASmallMapsSearchGivesTheSamePathsAsALargeMaps) {
    constexpr auto flier = TileType::LowLand | TileType::Ground | TileType::HighLand;
    SRandom dice(20261230);
    std::vector<TileType> tiles(60);
    const auto tileAt = [&](int x, int y) {
        // Tiles are stored by column, six to each, and row 6, which only the larger map has, is
        // solid. The larger map has 70 squares, too many for one 64-bit word.
        return y < 6 ? tiles.at((static_cast<std::size_t>(x) * 6) + static_cast<std::size_t>(y)) : TileType::Obstacle;
    };
    BattleMap small(10, 6), large(10, 7);
    std::vector<std::pair<BattleMap*, std::unique_ptr<Warrior>>> units;
    int cut = 0, nearest = 0, passed = 0;
    for (int board = 0; board < 3000; ++board) {
        // Up to 59 in 100 tiles are obstacles and about 10 are LowLand, which a Ground mask cannot
        // enter but the flier's can. The boards thus range from open to broken up.
        const int share = dice.Next(60);
        for (TileType& tile : tiles) {
            const int roll = dice.Next(100);
            tile = roll < share ? TileType::Obstacle : roll < share + 10 ? TileType::LowLand : TileType::Ground;
        }
        small.ResetTiles(tileAt);
        large.ResetTiles(tileAt);
        for (int placing = dice.Next(5); placing > 0; --placing) {
            const int x = dice.Next(10), y = dice.Next(6);
            const int team = dice.Next(3) == 0 ? Teams::Enemy : Teams::Player;
            // The team is drawn before this test, so a taken square uses up the same draws as a
            // free one.
            if (small.OccupantAt(x, y)) continue;
            for (BattleMap* map : {&small, &large}) {
                auto& [on, unit] = units.emplace_back(map, std::make_unique<Warrior>(nullptr));
                unit->Team = team;
                on->SetObjAt(x, y, unit.get());
            }
        }
        for (int walk = 0; walk < 4; ++walk) {
            const int fx = dice.Next(10), fy = dice.Next(6), tx = dice.Next(10), ty = dice.Next(6);
            const int steps = dice.Next(-1, 15);
            const TileType mask = dice.Next(3) == 0 ? flier : TileType::Ground;
            const Path path = small.FindPath(fx, fy, tx, ty, steps, mask, Teams::Player);
            ASSERT_EQ(path, large.FindPath(fx, fy, tx, ty, steps, mask, Teams::Player))
                << "board " << board << ", (" << fx << ", " << fy << ") to (" << tx << ", " << ty << ") in " << steps;
            // A path lists an x and a y for each step and leaves out the start, so one that used
            // all its steps has twice as many entries. For -1 steps the cast yields a huge number
            // that no path length equals.
            if (!path.empty() && path.size() == 2 * static_cast<std::size_t>(steps)) ++cut;
            if (!small.WalkableAt(tx, ty, mask)) ++nearest;
            // The last pair is left out because a walk may not end on a unit; this counts only
            // squares passed on the way.
            for (std::size_t at = 0; at + 2 < path.size(); at += 2)
                passed += small.OccupantAt(path[at], path[at + 1]) ? 1 : 0;
        }
        // The maps hold plain pointers to these units, so each unit must leave its map before
        // clear destroys it.
        for (const auto& [on, unit] : units) on->RemoveObjsAt(unit->Pos().X, unit->Pos().Y, false);
        units.clear();
    }
    // These counts guard the comparison itself: 12000 walks that hardly ever met a hard case would
    // prove little.
    EXPECT_GT(cut, 1000) << "many walks should be cut short";
    EXPECT_GT(nearest, 2000) << "many walks should end as near as they can";
    EXPECT_GT(passed, 200) << "many walks should pass a teammate";
}

TEST_F(Maps, PathsPassTeamMatesButEndOnFreeCells) {
    const auto path = [&](int tx, int steps, TileType mask = TileType::Ground) {
        return Map().FindPath(0, 0, tx, 0, steps, mask, Teams::Player);
    };
    // With row 1 solid, row 0 becomes a corridor, so a ground unit has no way round whatever
    // stands in it.
    for (int x = 0; x < 10; ++x) SetTile({x, 1}, TileType::Obstacle);
    EXPECT_EQ(path(5, 3), (Path{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(path(5, 0), Path());
    EXPECT_EQ(path(0, 3), Path());

    AddHero({.At = {{2, 0}}});
    AddEnemy({.At = {{4, 0}}});
    // Two steps would end on the teammate's square (2, 0), so the walk stops one short of it. With
    // more steps it goes through that square and halts at (3, 0), before the enemy.
    EXPECT_EQ(path(5, 2), (Path{1, 0}));
    EXPECT_EQ(path(4, 9), (Path{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(path(5, 9), (Path{1, 0, 2, 0, 3, 0}));
    // The 14 entries are 7 steps: five across, one down into row 1 and one back up.
    EXPECT_EQ(path(5, 9, TileType::All).size(), 14u) << "a flier goes round the enemy";
}

TEST_F(Maps, TileMasksDecideWhereAUnitMayStandAndPass) {
    constexpr auto flier = TileType::LowLand | TileType::Ground | TileType::HighLand;
    const struct {
        TileType Tile, Mask;
        bool Stands;
    } cases[] = {
        {TileType::LowLand, flier, true},
        {TileType::HighLand, flier, true},
        {TileType::Obstacle, flier, false},
        {static_cast<TileType>(0x8000010), TileType::All, true},
        {static_cast<TileType>(0x2000004), TileType::Ground, true},
        {static_cast<TileType>(0x2000004), TileType::LowLand, false},
    };
    for (const auto& row : cases) {
        SetTile({6, 4}, row.Tile);
        EXPECT_EQ(Map().WalkableAt(6, 4, row.Mask), row.Stands) << static_cast<int>(row.Tile);
        // The last two arguments name the end of the path. Here it is (0, 0), so (6, 4) is judged
        // as a square on the way.
        EXPECT_EQ(Map().CheckSpareSpaceWithTeam(6, 4, row.Mask, Teams::Player, 0, 0), row.Stands);
    }
    // Squares off the map are refused even with a mask that takes any tile, and even when the
    // square is the path's own end.
    EXPECT_FALSE(Map().CheckSpareSpace(10, 0, TileType::All));
    EXPECT_FALSE(Map().CheckSpareSpaceWithTeam(-1, 0, TileType::All, Teams::Player, -1, 0));

    AddHero({.At = {{2, 2}}});
    AddEnemy({.At = {{3, 2}}});
    AddItem("Boulder", {4, 2});
    EXPECT_TRUE(Map().WalkablePass(2, 2, TileType::Ground, Teams::Player));
    EXPECT_FALSE(Map().WalkablePass(3, 2, TileType::Ground, Teams::Player));
    // The hero's square can be passed by its own team, as shown above, but is refused once it is
    // the end of the path.
    EXPECT_FALSE(Map().CheckSpareSpaceWithTeam(2, 2, TileType::Ground, Teams::Player, 2, 2)) << "a path's end";
}

} // namespace
} // namespace Quorin
