#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/damage/Wraps.h"
#include "battle/map/BattleMapObj.h"
#include "data/MapData.h"

namespace Quorin {

class PathFinder;
class SRandom;

/// The grid of a battle: a tile and at most one occupant per cell, and any number of objects that lie on a cell
/// without occupying it. It answers questions and raises no events; rules place and move things through `Battle`.
///
/// Every search goes in scan order, which therefore breaks all ties: x ascending, y ascending within a column, and in
/// each cell the occupant before what lies there. A big object is met once per cell it covers.
class BattleMap {
public:
    using TileFunction = std::function<TileType(int x, int y)>;
    using StartCells = std::vector<std::array<int, 2>>;
    template <class T>
    using Filter = std::type_identity_t<std::function<bool(T*)>>;

    BattleMap(int width, int height, const TileFunction& tiles = nullptr);
    BattleMap(const BattleMap&) = delete;
    BattleMap& operator=(const BattleMap&) = delete;
    ~BattleMap();

    const int Width;
    const int Height;
    /// The map file it was built from.
    std::string Name;
    Quorin::Battle* Battle = nullptr;

    // The map file and the terrain

    const Quorin::MapData& MapData() const { return mapData; }
    /// Also lays the record's tiles, row by row.
    void SetMapData(Quorin::MapData data);
    const std::string& Env() const { return mapData.Env; }
    StartCells& RespawnForChamp() { return mapData.RespawnForChamp; }
    StartCells& RespawnForEnemy() { return mapData.RespawnForEnemy; }
    const auto& DecorationsInfo() const { return mapData.Decorations; }
    const auto& FixedNpcsInfo() const { return mapData.FixedNpcs; }
    const auto& FixedItems() const { return mapData.FixedItems; }
    const auto& FixedObstacle() const { return mapData.FixedObstacle; }
    const auto& BossInfo() const { return mapData.Boss; }
    const auto& Npc2ProtectInfo() const { return mapData.Npc2Protect; }
    const auto& EscapePortInfo() const { return mapData.EscapePort; }

    /// Both throw outside the map. In line, since a battle's building asks of every cell.
    TileType Tiles(int x, int y) const { return InArea(x, y) ? squares[Index(x, y)].Tile : At(x, y).Tile; }
    void SetTile(int x, int y, TileType tile) {
        At(x, y).Tile = tile;
        tileSquares.clear();
    }
    void ResetTiles(const TileFunction& tiles);

    bool IsTileRespawnForChamp(int x, int y) const;
    /// Ground cells that nothing occupies or lies on and where no hero starts, in scan order: where random items go.
    std::vector<Cell> FreeGround() const;
    bool IsTileRespawnForEnemy(int x, int y) const;
    /// Shuffles the heroes' start cells, then the enemies'.
    void RandomSpawnPositions();
    /// Not a fair shuffle, but replays rest on its draws.
    static void RandomRespawnPlace(StartCells& cells, SRandom& random);

    // Placing and removing

    /// Hands out the next serial number.
    int ItemIDInMap() { return ++itemInMapIndex; }
    /// Places or moves the object; null clears the cell's occupant. Throws, changing nothing, when another object
    /// occupies a cell.
    void SetObjAt(int x, int y, BattleMapObj* obj);
    void RemoveObj(BattleMapObj* obj);
    void RemoveObjsAt(int x, int y, bool includingNoPosObj);
    void RemoveObjWithoutPos(BattleMapObj* obj);
    void RemoveAllObjWithoutPosAt(int x, int y);

    // Finding objects

    /// A big object gives its anchor. Off the map: false, and the cell (`Width`, 0).
    bool FindXY(const BattleMapObj* obj, int& x, int& y) const;
    /// Null outside the map.
    BattleMapObj* OccupantAt(int x, int y) const { return InArea(x, y) ? squares[Index(x, y)].Occupant : nullptr; }

    /// A boss part comes before the boss it lies on, and an occupant before anything else that lies there.
    template <class T = Warrior>
    T* GetAt(int x, int y) const {
        // In line where nothing lies on the cell, which is nearly every cell that scans and players ask about, and
        // for a unit while no unit lies anywhere.
        if (InArea(x, y)) {
            const Square& square = squares[Index(x, y)];
            if (square.LyingCount == 0 || ((T::Kind & UnitKinds) != 0 && lyingUnits == 0)) {
                return square.Occupant && square.Occupant->IsKind(T::Kind) ? static_cast<T*>(square.Occupant) : nullptr;
            }
        }
        return static_cast<T*>(FindAt(x, y, T::Kind));
    }
    template <class T>
    T* GetObjWithoutPosAt(int x, int y) const {
        return static_cast<T*>(FindLyingAt(x, y, T::Kind));
    }
    template <class T>
    std::vector<T*> GetObjsWithoutPosAt(int x, int y) const {
        std::vector<T*> found;
        for (const Lying& entry : objsWithoutSettingPos) {
            if (entry.Pos == Cell{x, y} && Is<T>(entry.Obj)) found.push_back(static_cast<T*>(entry.Obj));
        }
        return found;
    }
    template <class T>
    T* GetByID(int idInMap) const {
        return static_cast<T*>(FindByID(idInMap, T::Kind));
    }
    /// By table ID; a big object is listed once per cell.
    template <class T>
    std::vector<T*> GetByType(std::string_view type) const {
        std::vector<T*> found;
        ForeachObjs<T>([&](int, int, T* obj) {
            if (obj->ID == type) found.push_back(obj);
        });
        return found;
    }

    /// Calls `act(x, y, T*)` in scan order, for as long as `continueCondition` holds. `act` places and removes nothing.
    template <class T = BattleMapObj, class Act>
    void ForeachObjs(Act&& act, const Filter<T>& filter = nullptr,
                     const std::function<bool()>& continueCondition = nullptr) const {
        ScanObjs<T>(act, filter, continueCondition);
    }

    /// As `ForeachObjs<Unit>(act)`, for the units of one team only: only the squares that the team's units occupy,
    /// and those that units lie on, are looked at. The rules clear each team's marks and shields every round.
    template <class Unit = Warrior, class Act>
    void ForeachUnitOfTeam(int team, Act&& act) const {
        static_assert((Unit::Kind & UnitKinds) != 0, "the bits mark only the squares that units occupy");
        ScanObjs<Unit>(
            [&](int x, int y, Unit* unit) {
                if (unit->Team == team) act(x, y, unit);
            },
            nullptr, nullptr, team);
    }

    /// Calls `visit(x, y)` in scan order for each cell that a unit occupies or lies on, for as long as it returns
    /// true: a test of the units at every cell need not ask about the other cells.
    template <class Visit>
    void ForeachCellOfAUnit(Visit&& visit) const {
        const std::size_t count = squares.size();
        for (std::size_t index = NextOfEither(unitSquares.data(), lyingUnitSquares.data(), count, 0); index < count;
             index = NextOfEither(unitSquares.data(), lyingUnitSquares.data(), count, index + 1)) {
            if (!visit(cells[index].X, cells[index].Y)) return;
        }
    }

    /// What stands on the eight cells around; a big object is listed once per cell.
    template <class T>
    std::vector<T*> GetAreaObjs(int cx, int cy, const Filter<T>& filter = nullptr) const {
        std::vector<T*> found;
        for (const Cell cell : CellsAround(cx, cy)) {
            if (T* obj = GetAt<T>(cell.X, cell.Y); obj && (!filter || filter(obj))) found.push_back(obj);
        }
        return found;
    }
    Targets GetAreaTargets(int cx, int cy, const UnitFilter& filter = nullptr) const;

    /// As `ForeachObjs<Unit>(act)`, for an act that changes nothing on the map: it reads the bits of the squares that
    /// units hold once, rather than asking after every visit whether the act laid or moved anything.
    template <class Unit = Warrior, class Act>
    void ForeachUnitAsItStands(Act&& act) const {
        static_assert((Unit::Kind & UnitKinds) != 0, "the bits mark only the squares that units occupy");
        const Square* const allSquares = squares.data();
        const Cell* const allCells = cells.data();
        for (std::size_t word = 0; word < unitSquares.size(); ++word) {
            std::uint64_t visited = unitSquares[word];
            // While units lie on the map (a boss's parts), the squares they lie on are visited too; no other square
            // holds anything of a unit's class.
            if (lyingUnits != 0) visited |= lyingUnitSquares[word];
            for (std::uint64_t left = visited; left != 0; left &= left - 1) {
                const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(left));
                const Square& square = allSquares[index];
                const Cell cell = allCells[index];
                if (Unit* unit = As<Unit>(square.Occupant)) act(cell.X, cell.Y, unit);
                if (lyingUnits == 0 || square.LyingCount == 0) continue;
                // After the occupant, what lies there in the table's order, as a scan of everything meets it.
                if (objsWithoutSettingPos.size() <= LyingBits) {
                    for (std::uint64_t here = square.LyingHere; here != 0; here &= here - 1) {
                        const Lying& entry = objsWithoutSettingPos[static_cast<std::size_t>(std::countr_zero(here))];
                        if (Unit* unit = As<Unit>(entry.Obj)) act(cell.X, cell.Y, unit);
                    }
                    continue;
                }
                for (const Lying& entry : objsWithoutSettingPos) {
                    if (entry.Pos != cell) continue;
                    if (Unit* unit = As<Unit>(entry.Obj)) act(cell.X, cell.Y, unit);
                }
            }
        }
    }

    /// The same, for the units of one team: while no unit lies on the map, only the squares that they hold are read.
    template <class Unit = Warrior, class Act>
    void ForeachUnitOfTeamAsItStands(int team, Act&& act) const {
        if (lyingUnits == 0 && FitsInBits() && !squares.empty()) {
            for (std::uint64_t left = TeammateSquares(team); left != 0; left &= left - 1) {
                const auto index = static_cast<std::size_t>(std::countr_zero(left));
                if (Unit* unit = As<Unit>(squares[index].Occupant)) act(cells[index].X, cells[index].Y, unit);
            }
            return;
        }
        ForeachUnitAsItStands<Unit>([&](int x, int y, Unit* unit) {
            if (unit->Team == team) act(x, y, unit);
        });
    }

    /// Calls `act(x, y, Warrior*)` for every unit, a dying one too, at the first cell where the scan meets it.
    template <class Unit = Warrior, class Act>
    void ForeachUnitOnce(Act&& act) const {
        ForeachObjs<Unit>([&](int x, int y, Unit* unit) {
            if (MetFirstAt(*unit, {x, y})) act(x, y, unit);
        });
    }
    /// Whether a scan meets the object at that cell before any other of its own: a big object that occupies its cells
    /// is met first at the top of its anchor's column, anything else at each cell where it is met. Of the object's own
    /// class, so that the calls are made directly where that class is known.
    template <class Obj>
    static bool MetFirstAt(const Obj& obj, Cell cell) {
        const IBigObj* big = obj.SetPos() ? obj.AsBigObj() : nullptr;
        return !big || Cell{cell.X, cell.Y + big->H - 1} == obj.Pos();
    }

    // Living units, each listed once

    Warriors GetAllWarriors(const UnitFilter& filter = nullptr) const;
    Warriors GetAllWarriorsOfTeam(int team, const UnitFilter& filter = nullptr) const;
    std::vector<Hero*> GetAllHerosOfTeam(int team, const UnitFilter& filter = nullptr) const;
    /// The same, into a list the caller keeps, emptied first.
    void GetAllHerosOfTeam(int team, std::vector<Hero*>& heroes) const;
    /// A big unit comes with the first cell met, which is not its anchor.
    Targets GetAllTargetInfo(const UnitFilter& filter = nullptr) const;
    /// The nearest unit of another team.
    std::optional<TargetInfo> FindNearestTarget(const Warrior* warrior) const;

    // Movement

    bool InArea(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    /// Whether a unit may stand here. In line, since searches and players ask it of nearly every cell they meet.
    bool WalkableAt(int x, int y, TileType tileMask) const {
        return InArea(x, y) && LetsStand(squares[Index(x, y)], tileMask);
    }
    /// Whether a unit may pass through: team-mates let it by.
    bool WalkablePass(int x, int y, TileType tileMask, int team) const;
    /// Whether the map is small enough for a bit per square.
    bool FitsInBits() const { return squares.size() <= 64; }
    /// A bit for each square, in scan order, where `WalkablePass` holds. Throws unless the map `FitsInBits`.
    std::uint64_t PassableSquares(TileType tileMask, int team) const;
    /// The same where `WalkableAt` holds.
    std::uint64_t StandableSquares(TileType tileMask) const;
    /// The cell of a square by its place in scan order, which is x * `Height` + y.
    Cell CellOf(std::size_t index) const { return cells[index]; }
    bool CheckSpareSpace(int cx, int cy, TileType tileMask) const { return WalkableAt(cx, cy, tileMask); }
    /// Whether a path that is to end on (tx, ty) may enter the cell.
    bool CheckSpareSpaceWithTeam(int cx, int cy, TileType tileMask, int team, int tx, int ty) const;
    /// At most `maxSteps` cells towards the target, or towards the nearest cell that can be reached. It always ends
    /// on a free cell, and may be empty.
    Path FindPath(int fx, int fy, int tx, int ty, int maxSteps, TileType tileMask, int team) const;
    /// The same, in place of what `path` held: searches made one after another can share its room.
    void FindPath(int fx, int fy, int tx, int ty, int maxSteps, TileType tileMask, int team, Path& path) const;

private:
    // Its search reads the squares directly.
    friend class PathFinder;

    /// `ForeachObjs`; for units of a team given, the squares where none of the team's units stands and no unit lies
    /// are passed over (their bits asked afresh after every visit, as the act may change the map).
    template <class T, class Act>
    void ScanObjs(Act&& act, const Filter<T>& filter, const std::function<bool()>& continueCondition,
                  std::optional<int> team = std::nullopt) const {
        // Asked once, so that the act, which could for all the compiler knows change them, does not make each visit
        // ask again.
        const bool filtered = static_cast<bool>(filter);
        const bool conditional = static_cast<bool>(continueCondition);
        if (conditional && !continueCondition()) return;
        // Put in line by force: met from two places below, it was left a call of its own, which every object met in
        // every scan of the game paid for.
        const auto visit = [&](int x, int y, BattleMapObj* obj) __attribute__((always_inline)) {
            if (T* typed = As<T>(obj); typed && (!filtered || filter(typed))) act(x, y, typed);
            return !conditional || continueCondition();
        };
        // Squares are indexed in scan order, and an empty one has nothing to visit, so only the filled are looked at.
        // The lists of squares, cells and bits never change in size or place, only in what they hold, which each step
        // reads afresh; held here, they need not be asked for again after every visit.
        const Square* const allSquares = squares.data();
        const Cell* const allCells = cells.data();
        const std::uint64_t* const bits = filled.data();
        const std::size_t count = squares.size();
        // Whatever a scan for units meets is a unit, and units lie on the map only in a boss's battle: while none
        // lies there, such a scan need look only at the squares that a unit holds, and at nothing that lies on them.
        // Which it may do is asked afresh at every step, since the act may lay a unit.
        // While some do, only the squares that a unit occupies or lies on.
        constexpr bool forUnits = (T::Kind & UnitKinds) != 0;
        // A map without squares keeps no words of bits.
        const bool byTeam = forUnits && team && FitsInBits() && count > 0;
        const auto nextFrom = [&](std::size_t index) {
            const std::uint64_t teammates = byTeam ? TeammateSquares(*team) : 0;
            const std::uint64_t* const occupied = byTeam ? &teammates : unitSquares.data();
            if (forUnits && lyingUnits != 0) return NextOfEither(occupied, lyingUnitSquares.data(), count, index);
            return NextFilled(forUnits ? occupied : bits, count, index);
        };
        for (std::size_t index = nextFrom(0); index < count; index = nextFrom(index + 1)) {
            const Square& square = allSquares[index];
            const auto [x, y] = allCells[index];
            if (square.Occupant && !visit(x, y, square.Occupant)) return;
            if (forUnits && lyingUnits == 0) continue;
            // What lies here, in the table's order, as if the whole table were gone through: the act may lay and
            // lift things, and each step asks afresh.
            std::size_t i = 0;
            while (square.LyingCount > 0 && objsWithoutSettingPos.size() <= LyingBits) {
                const std::uint64_t left = i < LyingBits ? square.LyingHere >> i << i : 0;
                if (left == 0) {
                    i = objsWithoutSettingPos.size();
                    break;
                }
                i = static_cast<std::size_t>(std::countr_zero(left));
                if (!visit(x, y, objsWithoutSettingPos[i].Obj)) return;
                ++i;
            }
            for (; square.LyingCount > 0 && i < objsWithoutSettingPos.size(); ++i) {
                const Lying entry = objsWithoutSettingPos[i];
                if (entry.Obj && entry.Pos == Cell{x, y} && !visit(x, y, entry.Obj)) return;
            }
        }
    }

    /// The places of the table of lying objects that a square can tell apart; past them scans go through the table.
    static constexpr std::size_t LyingBits = 64;
    /// The classes that only units belong to.
    static constexpr unsigned UnitKinds = WarriorKind | HeroKind | NpcKind | BossKind | BossPartKind;
    struct Square {
        BattleMapObj* Occupant = nullptr;
        TileType Tile{};
        int LyingCount = 0;
        /// A bit for each place of the table, among the first `LyingBits`, that holds an object lying here.
        std::uint64_t LyingHere = 0;
    };
    struct Lying {
        /// Null in a freed place.
        BattleMapObj* Obj = nullptr;
        Cell Pos;
    };

    int Index(int x, int y) const { return x * Height + y; }
    /// `WalkableAt` of a square known to be on the map.
    static bool LetsStand(const Square& square, TileType tileMask) {
        return !square.Occupant && Matches(square.Tile, tileMask);
    }
    static bool LetsPass(const Square& square, TileType tileMask, int team);
    /// For a map that `FitsInBits`, as the two below are.
    std::uint64_t SquaresOfTile(TileType tileMask) const;
    /// Where a unit of the team occupies the square.
    std::uint64_t TeammateSquares(int team) const;
    /// The first of `count` squares from `index` on that holds or has lying on it anything, by the bits that mark
    /// them; `count` for none.
    static std::size_t NextFilled(const std::uint64_t* bits, std::size_t count, std::size_t index) {
        constexpr std::size_t Bits = 64;
        // Every map of the game has one word of bits, and scans ask this after each square they visit.
        if (count <= Bits) {
            const std::uint64_t left = index < count ? bits[0] >> index << index : 0;
            return left != 0 ? static_cast<std::size_t>(std::countr_zero(left)) : count;
        }
        for (std::size_t word = index / Bits; word < (count + Bits - 1) / Bits; ++word) {
            const std::uint64_t left =
                word == index / Bits ? bits[word] >> (index % Bits) << (index % Bits) : bits[word];
            if (left != 0) return word * Bits + static_cast<std::size_t>(std::countr_zero(left));
        }
        return count;
    }
    /// The same, for a square marked in either of two lists of bits.
    static std::size_t NextOfEither(const std::uint64_t* some, const std::uint64_t* others, std::size_t count,
                                    std::size_t index) {
        constexpr std::size_t Bits = 64;
        for (std::size_t word = index / Bits; word < (count + Bits - 1) / Bits; ++word) {
            const std::uint64_t both = some[word] | others[word];
            const std::uint64_t left = word == index / Bits ? both >> (index % Bits) << (index % Bits) : both;
            if (left != 0) return word * Bits + static_cast<std::size_t>(std::countr_zero(left));
        }
        return count;
    }
    /// Notes whether the square is empty, after its occupant or what lies on it changed.
    void Refill(int x, int y);
    const Square& At(int x, int y) const;
    Square& At(int x, int y);

    BattleMapObj* FindAt(int x, int y, ObjKind kind) const;
    BattleMapObj* FindLyingAt(int x, int y, ObjKind kind) const;
    BattleMapObj* FindByID(int idInMap, ObjKind kind) const;
    static std::array<Cell, 8> CellsAround(int cx, int cy);

    void Lay(int x, int y, BattleMapObj* obj);
    void Lift(Lying& entry);
    /// Frees the squares that the object occupies; a unit of one square, which moves all the time, apart from a body.
    void Vacate(BattleMapObj* occupant);
    void VacateBody(BattleMapObj* occupant);
    /// `SetObjAt` for an object of one square, and for a body of several: apart, so that the placing of a unit, which
    /// happens all the time, is not dressed for the loops.
    void Occupy(int x, int y, BattleMapObj* obj);
    void OccupyBody(int x, int y, BattleMapObj* obj, int width, int height);

    Quorin::MapData mapData;
    int itemInMapIndex = 0;
    std::vector<Square> squares;
    /// The cell of each square, by its index.
    std::vector<Cell> cells;
    /// A bit for each square, in the order of the squares: set where anything occupies or lies on it.
    std::vector<std::uint64_t> filled;
    /// The same, set where a unit occupies the square.
    std::vector<std::uint64_t> unitSquares;
    /// The same, set where anything occupies the square.
    std::vector<std::uint64_t> occupiedSquares;
    /// The same, set where a unit lies on the square (a boss's part).
    std::vector<std::uint64_t> lyingUnitSquares;
    /// How often a square was filled or emptied, and for each of the first teams, where its units stood when the count
    /// was at what is noted beside (one more than the count, so that none is noted at first): the searches of a turn
    /// ask this again and again of a map that has not changed. A unit's team is set before it is placed.
    std::uint64_t fillings = 0;
    mutable std::array<std::uint64_t, 3> teamSquares{};
    mutable std::array<std::uint64_t, 3> teamSquaresFound{};
    /// For a map that fits in the bits, those of the squares whose tile matches each mask asked about, for the few
    /// masks that units walk by; emptied when a tile changes.
    mutable std::vector<std::pair<TileType, std::uint64_t>> tileSquares;
    /// How many of the objects that lie on the map are units (a boss's parts).
    std::size_t lyingUnits = 0;
    /// The order shows in scans: a new object takes the most recently freed place, or else goes last.
    std::vector<Lying> objsWithoutSettingPos;
    std::vector<std::size_t> freedPlaces;
    std::unique_ptr<PathFinder> pathFinder;
};

} // namespace Quorin
