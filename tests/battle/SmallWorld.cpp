#include "battle/SmallWorld.h"

#include "data/HeroInfo.h"

namespace Quorin {
namespace {

using IDs = std::vector<std::string>;

WarriorConfig Fighter(int hp, int atk) {
    return {.AI = "NormalNpcMonster",
            .CardTypes = {"ATK", "EN"},
            .AttackType = "physic",
            .MaxHP = hp,
            .ATK = atk,
            .AttackRange = Distances{1},
            .MoveRange = 3};
}

/// A physical boss or part at an offset from the boss's anchor, filled field by field: the row is not an aggregate.
BossOrPartConfig BossPart(int dx, int dy, int hp) {
    BossOrPartConfig part;
    part.Dx = dx;
    part.Dy = dy;
    part.AttackType = "physic";
    part.MaxHP = hp;
    return part;
}

void AddUnits(GameData& data) {
    data.Heros = {{"Knight", Fighter(300, 45)}, {"Mage", Fighter(200, 35)}};
    data.Heros["Knight"].Skills = IDs{"Mend", "Jab"};
    data.Heros["Mage"].Skills = IDs{"Bolt"};
    data.Heros["Mage"].CardTypes = {"EN", "ES"};

    data.Npcs = {
        {"Rat", Fighter(60, 15)}, {"Wolf", Fighter(90, 20)}, {"Yeti", Fighter(90, 20)}, {"Vendor", Fighter(150, 0)}};
    data.Npcs["Yeti"].Maps = IDs{"Snow"};
    data.Npcs["Vendor"].AI.reset();
    data.Elites = {{"Ogre", Fighter(200, 30)}, {"Troll", Fighter(220, 25)}};

    BossOrPartConfig golem = BossPart(0, 0, 400);
    golem.AI = "Dumb";
    golem.Width = 2;
    golem.Height = 2;
    golem.ATK = 30;
    golem.HPBar = 3;
    golem.Map = "Lair";
    golem.Subs = Table<BossOrPartConfig>{{"Horn", BossPart(0, -1, 50)}, {"Tail", BossPart(1, 0, 40)}};
    data.Bosses = {{"Golem", golem}};
}

void AddMaps(GameData& data) {
    MapData map{.Env = "Grass",
                .tiles = std::vector(60, TileType::Ground),
                .RespawnForChamp = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}},
                .RespawnForEnemy = {{6, 0}, {6, 1}, {6, 4}, {6, 5}},
                .RandomItemsNum = {2, 4},
                .Boss = MapNpcInfo{"", 7, 3},
                .EscapePort = MapNpcInfo{"", 9, 2},
                .RoundLimit = 6};
    for (const char* name : {"Meadow", "Heath", "Lair", "BO06"}) data.SetMap(name, map);
    map.Env = "Snow";
    data.SetMap("Glacier", map);

    data.Battles.Clear();
    for (const std::string type : {"Normal", "Elite", "Boss", "Escape", "Protect"}) {
        data.Battles.Add(type, {.Type = type, .MonsterNum = type == "Boss" ? 1 : 3});
        data.AvailableMaps.Set(type, {"Meadow", "Glacier", "Heath"});
    }
    data.MapItems = {{"Herb", {.Buff = "CardATK", .OnlyOnce = 1, .Env = std::vector{5, 8}}},
                     {"Spring", {.Buff = "CardATK", .Env = std::vector{5}}}};
}

} // namespace

SmallWorld::SmallWorld() {
    Classes().Skills.Add<Mend>("Mend");
    Classes().Skills.Add<Bolt>("Bolt");
    Classes().Skills.Add<Jab>("Jab");
    Tune("Mend", {{"FireCost", 20}});
    Tune("Bolt", {{"FireCost", 20}});
    Tune("CardATK", {{"ATK", 0}});
    AddUnits(Data());
    AddMaps(Data());

    for (const std::string_view statue : BattleCard::CardTypes) Data().Config.idolEffects[statue] = {5, 10, 15};
    Data().Config.DifficultyInfoDic["Normal"] = {.NomalMult = 100, .EliteMult = 100, .BossMult = 100};
    run->Standing.Difficulty = Difficulty::Normal;
    run->Party = {std::make_shared<HeroInfo>("Knight"), nullptr, std::make_shared<HeroInfo>("Mage")};
}

std::shared_ptr<BattlePVE> SmallWorld::Create(std::string_view id, int seed) {
    return QuorinFactory::BattleFactory().CreatePVE(id, seed, run, context.Statues);
}

MapData& SmallWorld::EditMap(const std::string& name) {
    return const_cast<MapData&>(Data().Map(name));
}

} // namespace Quorin
