/*
 * Builds a battle in two stages: CreatePVE settles the boss and the map, then a BattleBuilder used
 * once creates the mode object and fills its map. One generator, seeded by the caller, runs
 * through both stages and also yields the seed handed to the battle, whose own SRand places the
 * random items. Inside the builder the battle exists only once CreateByType has run, so the map's
 * data is read from `mapData` before that and through the battle afterwards. The grouped map
 * candidates and the fake battle stay in the factory between calls.
 */
#include "battle/factories/BattleFactory.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/factories/MapItemFactory.h"
#include "battle/factories/PlainRun.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/map/EscapePort.h"
#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattleModes.h"
#include "battle/units/Boss.h"
#include "data/GameData.h"
#include "framework/Assert.h"
#include "framework/BrenkSort.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

/// Draws nothing when there is only one.
template <class Item>
const Item& Pick(const std::vector<Item>& items, SRandom& random, std::string_view what, std::string_view where) {
    FC::Assert(!items.empty(), [&] { return fmt::format("no {} to choose from for {}", what, where); });
    return items[random.NextIndex(items.size())];
}

std::string PickBoss(SRandom& random) {
    return Pick(QuorinFactory::WarriorFactory().GetBossTypes(), random, "boss", "a boss battle");
}

std::unique_ptr<BattleMap> MakeMap(const std::string& name, MapData data) {
    auto map = std::make_unique<BattleMap>(BattleFactory::MapWidth, BattleFactory::MapHeight);
    map->SetMapData(std::move(data));
    map->Name = name;
    return map;
}

/// The making of one battle once its map is chosen. The order of the steps settles the draws of both generators and
/// the numbers of the map's objects, and so must not change while replays are kept.
class BattleBuilder {
public:
    // The parameter `run` has been moved from by the time the terms are read, hence `this->run`.
    // The member `run` must stay declared before `terms`, since members are initialized in that
    // order.
    BattleBuilder(const BattlePVEConfig& config, std::shared_ptr<IBattleRun> run, BattleObserver& observer,
                  SRandom& random)
        : config(config), run(std::move(run)), terms(this->run->Terms()), observer(observer), random(random) {}

    std::shared_ptr<BattlePVE> Build(const std::string& map, const std::string& bossID, const StatueLevels& statues) {
        mapName = map;
        mapData = GameData::Instance().Map(map);
        // Drawn before CreateByType picks a cell, a boss or an elite, so those picks cannot shift
        // the battle's seed.
        battleSeed = random.Next();

        CreateByType(bossID);
        // Only an escape battle has a round limit; for the others MaxRound is left as the battle
        // set it.
        battle->RoundLimit = battle->IsEscapeBattle();
        if (battle->RoundLimit) battle->MaxRound = Map().MapData().RoundLimit;
        battle->BtType = config.Type;
        GiveCardFactory(statues);
        PlaceFixedObjects();
        PlaceMonsters();
        PlaceRandomItems();
        // Told last, so the observer meets a battle whose map is already filled.
        observer.NewBattle(*battle);
        return battle;
    }

private:
    // Usable only after Create has set `battle`.
    BattleMap& Map() const { return battle->Map(); }

    void CreateByType(const std::string& bossID) {
        if (config.Type == "Protect") {
            CreateProtectBattle();
        } else if (config.Type == "Escape") {
            CreateEscapeBattle();
        } else if (config.Type == "Boss") {
            CreateBossBattle(bossID);
        } else {
            // A type without a branch of its own is fought as a normal battle. The elite is made
            // here, ahead of the fixed objects and the monsters, but gets its cell only in
            // PlaceMonsters.
            Create<PVENormal>();
            if (config.Type == "Elite") elite = CreateNpc(ChooseElite(), Teams::Enemy);
        }
    }

    template <class Mode>
    Mode& Create() {
        // This empties `mapData`, so Create runs once for each builder and whatever must be
        // changed in the data has to be changed earlier. The result is returned by its own type
        // for the fields of the mode, while `battle` shares its ownership.
        auto created = std::make_shared<Mode>(MakeMap(mapName, std::move(mapData)), battleSeed);
        battle = created;
        battle->Run = run;
        // Only the address is handed over, so the observer must outlive the battle's use of it.
        battle->Observer = &observer;
        battle->GameMode = terms.GameMode;
        battle->Difficulty = terms.Difficulty;
        battle->Suffering = terms.Suffering;
        battle->BattleType = config.Type;
        return *created;
    }

    void CreateProtectBattle() {
        auto& protect = Create<PVEProtectNpc>();
        auto& cells = Map().RespawnForChamp();
        // A copy, because the erase below would leave a reference into the list pointing at
        // another cell. Erasing takes the vendor's cell out of the hero start cells, so that no
        // hero is given the same one.
        const auto cell = Pick(cells, random, "hero start cell", mapName);
        cells.erase(std::ranges::find(cells, cell));
        Npc* vendor = CreateNpc("Vendor", Teams::Player);
        // Named first: whatever lies on its cell may lead to a finish check.
        protect.Warrior2Protect = vendor;
        battle->AddWarriorAt(cell[0], cell[1], vendor);
    }

    void CreateEscapeBattle() {
        Create<PVEEscape>();
        const auto& cell = Map().EscapePortInfo();
        FC::Assert(cell.has_value(), [&] { return "map " + mapName + " has no EscapePort"; });
        auto* port = battle->Make<EscapePort>(battle.get());
        port->ID = "EscapePort";
        // Lets through units of the player's team alone.
        port->Filter = [](Warrior* unit) { return unit->Team == Teams::Player; };
        battle->AddObjAt(cell->x, cell->y, port);
    }

    void CreateBossBattle(std::string bossID) {
        FC::Assert(!bossID.empty(), "a boss battle must have the ID Boss");
        FC::Assert(mapData.Boss.has_value(), [&] { return "map " + mapName + " has no Boss"; });
        // An unavailable boss is replaced by a drawn one. In fixed mode the challenge's monster
        // then overrides either, but the draw has already been made and counts for the generator.
        if (!warriors.AvailableBoss(bossID)) bossID = PickBoss(random);
        if (terms.GameMode == GameMode::Fixed) {
            bossID = FixedMonster().value_or("");
            FC::Assert(warriors.AvailableBoss(bossID),
                       [&] { return fmt::format("该boss{0}不可用,层数{1}", bossID, terms.Floor); });
        }
        // Both the ID and the anchor must be dealt with before Create, which moves `mapData` into
        // the battle's map.
        mapData.Boss->id = bossID;
        const Cell anchor{mapData.Boss->x, mapData.Boss->y};

        auto& bossBattle = Create<PVEBoss>();
        BossNpc* boss = warriors.CreateBoss(bossID, *battle, Teams::Enemy);
        bossBattle.Boss2Kill = boss;
        // The parts go on the map before the boss itself, each at its offset from the anchor: with
        // the anchor at (5, 4), a part with Dx 1 and Dy -1 lands on (6, 3). Dead parts are left
        // off.
        for (BossPart* part : boss->Subs) {
            if (!part->IsDead()) battle->AddWarriorAt(anchor.X + part->Dx, anchor.Y + part->Dy, part);
        }
        battle->AddWarriorAt(anchor.X, anchor.Y, boss);
    }

    std::string ChooseElite() {
        const auto& elites = warriors.AvailableElitesOnMapType(Map().Env());
        FC::Assert(!elites.empty(), [&] { return "can not find avalable eliteNpc in mapenv " + Map().Env(); });
        // Picked in fixed mode too, where the result is dropped; skipping it there would change
        // the later draws from this generator.
        std::string picked = Pick(elites, random, "elite", Map().Env());
        if (terms.GameMode != GameMode::Fixed) return picked;

        const auto fixed = FixedMonster();
        FC::Assert(fixed.has_value(), [&] { return fmt::format("当前层数{0}没有配备精英小怪", terms.Floor); });
        return *fixed;
    }

    /// The first monster that the challenge lists for this floor.
    std::optional<std::string> FixedMonster() const {
        const BattleFixedInfo* challenge = GameData::Instance().Config.GetBattleFixedInfo(terms.FixedModeIndex);
        FC::Assert(challenge, [&] { return fmt::format("no such a challenge: {}", terms.FixedModeIndex); });
        const auto monsters = challenge->GetMonstersDic().At(terms.Floor);
        return monsters.empty() ? std::nullopt : std::optional(monsters.front());
    }

    Npc* CreateNpc(std::string_view id, int team) { return warriors.CreateNpc(id, *battle, team); }

    void GiveCardFactory(const StatueLevels& statues) {
        Table<int> idols;
        idols.Reserve(static_cast<std::size_t>(statues.Count()));
        for (const auto& [statue, level] : statues) {
            // In an escape battle every statue keeps its entry but is worth 0, whatever its level.
            idols.Add(statue, battle->IsEscapeBattle() ? 0 : BattleFactory::GetIdolEffectValue(&terms, statue, level));
        }
        battle->BCF = battle->Make<BattleCardFactory>(*battle, std::move(idols));
    }

    void PlaceFixedObjects() {
        for (const FixedMapObj& npc : Map().FixedNpcsInfo()) {
            // Only a `teammate` of exactly 1 joins the player; any other value makes an enemy.
            battle->AddWarriorAt(npc.x, npc.y, CreateNpc(npc.id, npc.teammate == 1 ? Teams::Player : Teams::Enemy));
        }
        for (const FixedMapObj& item : Map().FixedItems()) {
            battle->AddObjAt(item.x, item.y, MapItemFactory::Create(item.id, *battle));
        }
        for (const FixedMapObj& info : Map().DecorationsInfo()) {
            auto* decoration = battle->Make<MapDecoration>(battle.get());
            decoration->ID = info.id;
            battle->AddObjAt(info.x, info.y, decoration);
        }
    }

    void PlaceMonsters() {
        const auto& monsters = warriors.AvailableNpcsOnMapType(Map().Env());
        Map().RandomSpawnPositions();
        // Monsters take the start cells by index and the elite takes the next one. With MonsterNum
        // 3 the monsters use cells 0 to 2 and the elite cell 3, so an elite battle needs four
        // cells there; with fewer the assertion fails.
        const auto place = [this](int index, Warrior* unit) {
            const auto& cells = Map().RespawnForEnemy();
            FC::Assert(index >= 0 && index < std::ssize(cells),
                       [&] { return "map " + mapName + " has too few enemy start cells"; });
            battle->AddWarriorAt(cells[index][0], cells[index][1], unit);
        };
        for (int i = 0; i < config.MonsterNum; ++i) {
            place(i, CreateNpc(Pick(monsters, random, "monster", Map().Env()), Teams::Enemy));
        }
        if (elite) place(config.MonsterNum, elite);
    }

    void PlaceRandomItems() {
        // Collected after the units and fixed objects have been placed. From here on the shuffle,
        // the count and the picks draw from the battle's generator, not from the factory's.
        std::vector<Cell> free = Map().FreeGround();
        BrenkRandomSort(free, battle->SRand);

        const auto& range = Map().MapData().RandomItemsNum;
        FC::Assert(range.size() >= 2, [&] { return "map " + mapName + " needs two numbers in RandomItemsNum"; });
        const int count = battle->SRand.Next(range[0], range[1] + 1);
        const auto& items = MapItemFactory::AvailableItems(Map().Env());
        // Each item takes the next shuffled cell, so no cell is used twice. When the cells run out
        // the rest are dropped: a count of 5 with 3 free cells places 3 items.
        for (int i = 0; i < count && i < std::ssize(free); ++i) {
            const std::string& id = Pick(items, battle->SRand, "item", Map().Env());
            battle->AddObjAt(free[i].X, free[i].Y, MapItemFactory::Create(id, *battle));
        }
    }

    // Held by reference, like the observer and the generator, so a builder must not outlive the
    // call that made it.
    const BattlePVEConfig& config;
    const std::shared_ptr<IBattleRun> run;
    const RunTerms terms;
    BattleObserver& observer;
    /// The factory's own generator; the battle has another.
    SRandom& random;
    WarriorFactory& warriors = QuorinFactory::WarriorFactory();

    std::string mapName;
    /// Until the battle's map takes it.
    MapData mapData;
    int battleSeed = 0;
    std::shared_ptr<BattlePVE> battle;
    // Stays null except in an elite battle.
    Npc* elite = nullptr;
};

} // namespace

std::shared_ptr<BattlePVE> BattleFactory::CreatePVE(std::string_view id, int seed, std::shared_ptr<IBattleRun> run,
                                                    const StatueLevels& statues, BattleObserver& observer) {
    if (Log::Heard()) Log::Info(fmt::format("create battle {} with seed {}", id, seed));
    const BattlePVEConfig* config = GameData::Instance().Battles.Find(id);
    FC::Assert(config, [&] { return fmt::format("no such a battle: {}", id); });
    FC::Assert(run != nullptr, "a battle needs a run");

    SRandom random(seed);
    std::string bossID;
    std::string map;
    // The battle ID decides here, not the type in its config. A boss brings its own map, so
    // ChooseMap and its kept candidates are not involved; a boss named by the run also costs no
    // draw.
    if (id == "Boss") {
        bossID = run->Terms().BossID;
        if (bossID.empty()) bossID = PickBoss(random);
        map = QuorinFactory::WarriorFactory().GetBossCfg(bossID).Map;
        FC::Assert(!map.empty(), [&] { return "boss " + bossID + " has no Map"; });
    } else {
        map = ChooseMap(*config, random);
    }
    return BattleBuilder(*config, std::move(run), observer, random).Build(map, bossID, statues);
}

std::string BattleFactory::ChooseMap(const BattlePVEConfig& config, SRandom& random) {
    const GameData& data = GameData::Instance();
    if (!mapDic.contains(config.Type)) {
        MapsByEnv grouped;
        for (const std::string& name : config.Maps ? *config.Maps : data.AvailableMaps.At(config.Type)) {
            grouped[data.Map(name).Env].push_back(name);
        }
        mapDic.emplace(config.Type, std::move(grouped));
    }
    const MapsByEnv& maps = mapDic.at(config.Type);
    // An environment is drawn by its place among the keys, as from a list of them.
    FC::Assert(!maps.Empty(), [&] { return fmt::format("no map to choose from for {}", config.Type); });
    // The environment is drawn first and the map within it second, so maps do not share one even
    // chance. Given even draws, with one environment of 1 map and another of 4, the single map has
    // a chance of 1/2 and the others 1/8 each.
    const auto environment = maps.begin() + random.NextIndex(static_cast<std::size_t>(maps.Count()));
    return Pick(environment->second, random, "map", config.Type);
}

std::shared_ptr<BattleGuide> BattleFactory::CreateBattleGuide() const {
    const std::string map = "BO06";
    // The seed is the first draw of a generator seeded with 0, so every guide battle gets the same
    // one.
    auto battle = std::make_shared<BattleGuide>(MakeMap(map, GameData::Instance().Map(map)), SRandom(0).Next());
    battle->RoundLimit = false;
    battle->BtType = "Normal";
    battle->BCF = battle->Make<BattleCardFactory>(
        *battle, Table<int>{{"ATK", 0}, {"ES", 0}, {"PT", 0}, {"EN", 0}, {"Win", 0}, {"Coin", 0}});
    return battle;
}

BattlePVE& BattleFactory::FakeBattle() {
    // Later calls return this same battle, so changes made to it are seen by all who ask.
    if (!fakeBattle) fakeBattle = CreatePVE("Normal", 0, std::make_shared<PlainRun>(), {});
    return *fakeBattle;
}

int BattleFactory::GetIdolEffectValue(const IBattleRun* run, std::string_view statue, int level) {
    // The cast selects the overload for terms; a bare nullptr would fit both overloads and not
    // compile.
    if (!run) return GetIdolEffectValue(static_cast<const RunTerms*>(nullptr), statue, level);
    const RunTerms terms = run->Terms();
    return GetIdolEffectValue(&terms, statue, level);
}

int BattleFactory::GetIdolEffectValue(const RunTerms* terms, std::string_view statue, int level) {
    const ConfigManager& tables = GameData::Instance().Config;
    const std::vector<int>& values = tables.idolEffects.At(statue);
    FC::Assert(!values.empty(), [&] { return fmt::format("statue {} has no values", statue); });
    if (terms) {
        // Fixed mode ignores the given level and uses the number of upgrade entries; a faction run
        // with the statues switched off uses level 0.
        if (terms->GameMode == GameMode::Fixed) level = tables.StatueUpGradeDic.Count();
        if (terms->GameMode == GameMode::Faction && !terms->IdolEffect) level = 0;
    }
    // Levels outside the table take its nearest end: with 4 values, level 7 reads index 3 and
    // level -2 reads index 0.
    return values[std::clamp(level, 0, static_cast<int>(values.size()) - 1)];
}

} // namespace Quorin
