/*
 * Checks how battles are built from the data tables: which random numbers are drawn and in what
 * order, what is put on the map, what each kind of battle needs, and which message bad data
 * brings. Tests edit the tables or the run's standing first and then call Create, because a battle
 * reads them while it is being built. Objects are then looked up by cell, and two generators are
 * often run alongside to predict the outcome.
 */
#include "battle/SmallWorld.h"
#include "battle/map/EscapePort.h"
#include "framework/BrenkSort.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using IDs = std::vector<std::string>;
using BuiltBattles = SmallWorld;

std::string IDAt(const BattlePVE& battle, std::array<int, 2> cell) {
    const auto* obj = battle.Map().GetAt<BattleMapObj>(cell[0], cell[1]);
    return obj ? obj->ID : "";
}

// Stored replays rest on this order.
TEST_F(BuiltBattles, DrawMapSeedEliteMonstersCellsAndItemsInThatOrder) {
    // Two generators are mirrored here: factory, started from the seed, and own, started from a
    // number drawn from factory. Every draw must come in the same order as in the code under test,
    // since one extra or missing draw shifts all that follow.
    for (int seed = 0; seed < 8; ++seed) {
        SRandom factory(seed);
        const bool snow = factory.Next(0, 2) == 1;
        // Only ground without snow costs a second draw, since it has two maps to choose from and
        // snow has one.
        const std::string map = snow ? "Glacier" : IDs{"Meadow", "Heath"}[factory.Next(0, 2)];
        SRandom own(factory.Next());
        // The elite is drawn before the ordinary monsters although it stands in the last of the
        // four cells.
        const std::string elite = IDs{"Ogre", "Troll"}[factory.Next(0, 2)];
        MapData cells = Data().Map(map);
        // The battle's own generator shuffles the start cells, the players' before the enemies'. A
        // copy of the map data is shuffled, so the table stays as it was for Create.
        BattleMap::RandomRespawnPlace(cells.RespawnForChamp, own);
        BattleMap::RandomRespawnPlace(cells.RespawnForEnemy, own);

        const auto battle = Create("Elite", seed);
        EXPECT_EQ(battle->Map().Name, map);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(IDAt(*battle, cells.RespawnForEnemy[i]),
                      (IDs{"Rat", "Wolf", "Yeti"}[factory.Next(0, snow ? 3 : 2)]));
        }
        EXPECT_EQ(IDAt(*battle, cells.RespawnForEnemy[3]), elite);

        BattleMap::StartCells free;
        // The candidates are listed column by column on a field of 10 by 6, so i = 13 is the cell
        // {2, 1}. The shuffle depends on this starting order as well as on the generator.
        for (int i = 0; i < 60; ++i) free.push_back({i / 6, i % 6});
        for (const auto& cell : cells.RespawnForChamp) std::erase(free, cell);
        for (const auto& cell : cells.RespawnForEnemy) std::erase(free, cell);
        BrenkRandomSort(free, own);
        const int items = own.Next(2, 5);
        for (int i = 0; i < items; ++i) {
            EXPECT_EQ(IDAt(*battle, free[i]), (IDs{"Herb", "Spring"}[own.Next(0, snow ? 1 : 2)]));
        }
        // The next free cell must be empty, which proves that no more than the drawn number of
        // items was placed. The upper bound of Next is excluded, so there are 2 to 4.
        EXPECT_EQ(IDAt(*battle, free[items]), "");
        // Equal next numbers show that building the battle took no further draws from its
        // generator.
        EXPECT_EQ(battle->SRand.Next(), own.Next());
    }
}

TEST_F(BuiltBattles, PlaceWhatTheMapFixesAndItemsOnlyOnFreeGround) {
    Data().Battles["Normal"] = {.Type = "Normal", .Maps = IDs{"Heath"}};
    Data().Battles["Ambush"] = {.Type = "Normal", .Maps = IDs{"Glacier"}};
    MapData& map = EditMap("Heath");
    // Only the tiles {0, 0} to {3, 0} stay open to random items. Rat, Spring and Stump take the
    // first three, so a drawn item can land only on {3, 0}. Wolf stands on high ground all the
    // same, because its place is fixed.
    std::fill(map.tiles.begin() + 4, map.tiles.end(), TileType::HighLand);
    map.FixedNpcs = {{"Rat", 0, 0, 1}, {"Wolf", 9, 5}};
    map.FixedItems = {{"Spring", 1, 0}};
    map.Decorations = {{"Stump", 2, 0}};

    const auto battle = Create("Normal");
    EXPECT_EQ(battle->Map().GetAt(0, 0)->Team, Teams::Player);
    EXPECT_EQ(battle->Map().GetAt(9, 5)->Team, Teams::Enemy);
    EXPECT_EQ(IDAt(*battle, {2, 0}), "Stump");
    std::vector<Cell> items;
    battle->Map().ForeachObjs<ItemOnMap>([&](int x, int y, ItemOnMap*) { items.push_back({x, y}); });
    EXPECT_THAT(items, ElementsAre(Cell{1, 0}, Cell{3, 0}));
    // Both rows have the type Normal, and Heath was settled when the first was built, so the
    // Glacier of the second is not used. The order of the two calls matters.
    EXPECT_EQ(Create("Ambush")->Map().Name, "Heath") << "the first battle of a type settles its maps";
}

TEST_F(BuiltBattles, HaveWhatTheirKindNeeds) {
    const auto protect = std::dynamic_pointer_cast<PVEProtectNpc>(Create("Protect"));
    const Cell vendor = protect->Warrior2Protect->Pos();
    EXPECT_EQ(protect->Map().RespawnForChamp().size(), 4u);
    EXPECT_FALSE(protect->Map().IsTileRespawnForChamp(vendor.X, vendor.Y));
    // The protected unit takes one of the players' start cells. That cell is gone from the
    // battle's map but still in the table, so the battle must change its own copy.
    EXPECT_THAT(Data().Map("Heath").RespawnForChamp, testing::Contains(std::array{vendor.X, vendor.Y}));
    EXPECT_FALSE(protect->RoundLimit);
    EXPECT_EQ(protect->BCF->Idols.At("EN"), 10);

    const auto escape = Create("Escape");
    EXPECT_TRUE(escape->Map().GetAt<EscapePort>(9, 2));
    EXPECT_TRUE(escape->RoundLimit);
    EXPECT_EQ(escape->MaxRound, 6);
    EXPECT_THAT(escape->BCF->Idols.Values(), testing::Each(0));

    Data().Bosses.Add("Titan", BossOrPartConfig(Data().Bosses["Golem"]));
    run->Standing.BossID = "Titan";
    const auto boss = std::dynamic_pointer_cast<PVEBoss>(Create("Boss"));
    EXPECT_EQ(boss->Boss2Kill->Pos(), (Cell{7, 3}));
    EXPECT_EQ(boss->Map().BossInfo()->id, "Titan");
    EXPECT_EQ(IDAt(*boss, {7, 2}), "Horn");
    EXPECT_EQ(IDAt(*boss, {8, 3}), "Tail");
    // Without an AI the chosen boss cannot be used, and Golem comes instead.
    Data().Bosses["Titan"].AI.reset();
    EXPECT_EQ(IDAt(*Create("Boss"), {7, 3}), "Golem");
}

TEST_F(BuiltBattles, DrawTheirItemCountWithBothBoundsAndLeaveSpentBossPartsOut) {
    Data().Battles["Normal"] = {.Type = "Normal", .Maps = IDs{"Heath"}};
    const auto itemsIn = [](const BattlePVE& battle) {
        int items = 0;
        battle.Map().ForeachObjs<ItemOnMap>([&](int, int, ItemOnMap*) { ++items; });
        return items;
    };
    // Equal bounds show that the upper one counts: {1, 1} must give one item with every seed,
    // where an excluded bound would leave nothing to draw from.
    for (const int count : {0, 1}) {
        EditMap("Heath").RandomItemsNum = {count, count};
        for (int seed = 0; seed < 4; ++seed) EXPECT_EQ(itemsIn(*Create("Normal", seed)), count) << seed;
    }

    // A part with no health left from the last attempt is not built. Cell {7, 2}, where Horn would
    // stand, then shows the boss itself.
    run->BossHpInfos = Table<int>{{"Golem", 300}, {"Horn", 0}, {"Tail", 20}};
    const auto boss = std::dynamic_pointer_cast<PVEBoss>(Create("Boss"));
    EXPECT_EQ(boss->Boss2Kill->HP, 300);
    EXPECT_EQ(IDAt(*boss, {7, 2}), "Golem");
    EXPECT_EQ(IDAt(*boss, {8, 3}), "Tail");
    EXPECT_TRUE(boss->Map().GetByType<Warrior>("Horn").empty());
}

TEST_F(BuiltBattles, TheTutorialIsAlwaysTheSame) {
    const auto first = QuorinFactory::BattleFactory().CreateBattleGuide();
    const auto second = QuorinFactory::BattleFactory().CreateBattleGuide();
    EXPECT_EQ(first->Map().Name, "BO06");
    // Two tutorials draw the same first number, so their seed does not vary from one to the next.
    EXPECT_EQ(first->SRand.Next(), second->SRand.Next());
    EXPECT_FALSE(first->RoundLimit);
    EXPECT_EQ(first->BtType, "Normal");
    EXPECT_THAT(first->BCF->Idols.Keys(), ElementsAre("ATK", "ES", "PT", "EN", "Win", "Coin"));
    EXPECT_THAT(first->BCF->Idols.Values(), testing::Each(0));
}

TEST_F(BuiltBattles, OfAChallengeMeetItsOwnMonstersWithStatuesAtTheirHighest) {
    Data().Config.BattleFixedDic[1] = {.ValueScale = "100", .Monsters1 = "Wolf", .Monsters2 = "Golem"};
    Data().Config.StatueUpGradeDic = {{1, {}}, {2, {}}};
    // The index picks row 1 of the challenges and the floor picks the monster: Wolf at the start,
    // Golem once Floor is 1. A boss battle on the first floor therefore fails, as Wolf is no boss.
    run->Standing = {.GameMode = GameMode::Fixed, .Difficulty = Difficulty::Normal, .FixedModeIndex = 1};
    Data().Battles["Elite"].MonsterNum = 0;

    const auto elite = Create("Elite");
    EXPECT_EQ(IDAt(*elite, elite->Map().RespawnForEnemy()[0]), "Wolf");
    EXPECT_EQ(elite->BCF->Idols.At("PT"), 15);
    EXPECT_THAT([&] { Create("Boss"); }, ThrowsMessage<std::runtime_error>("该bossWolf不可用,层数0"));
    run->Standing.Floor = 1;
    EXPECT_EQ(IDAt(*Create("Boss"), {7, 3}), "Golem");

    run->Standing = {.Difficulty = Difficulty::Normal, .IdolEffect = false};
    EXPECT_EQ(Create("Normal")->BCF->Idols.At("EN"), 5);
}

TEST_F(BuiltBattles, NameWhatIsWrongWithTheirData) {
    // The tables stay broken from one call to the next, so each failure is asked of a battle whose
    // own path the earlier damage does not block.
    const auto expectFailure = [&](std::string_view id, const char* message) {
        EXPECT_THAT([&] { Create(id); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    };
    expectFailure("Duel", "no such a battle: Duel");
    Data().Battles["Rematch"].Type = "Boss";
    expectFailure("Rematch", "must have the ID Boss");
    Data().Battles["Normal"].MonsterNum = 5;
    expectFailure("Normal", "too few enemy start cells");
    Data().Elites.Clear();
    expectFailure("Elite", "can not find avalable eliteNpc in mapenv ");
    EditMap("Lair").RandomItemsNum = {1};
    expectFailure("Boss", "map Lair needs two numbers");
    Data().MapItems.Clear();
    expectFailure("Escape", "no item to choose from");
}

TEST_F(BuiltBattles, GetTheRunsRulesByIDOrNothing) {
    struct Faulty : BattleBuff {
        // The type has to be qualified, because inside the class the name Battle means the
        // inherited method.
        explicit Faulty(Quorin::Battle& battle) : BattleBuff(battle) { throw std::runtime_error("why"); }
    };
    Classes().BattleBuffs.Add<BattleBuff>("Plain");
    Classes().BattleBuffs.Add<Faulty>("Faulty");
    const CapturedLog log;

    EXPECT_EQ(&QuorinFactory::CreateObj("Plain", Battle())->Battle(), &Battle());
    EXPECT_FALSE(QuorinFactory::CreateObj("Unknown", Battle()));
    EXPECT_FALSE(QuorinFactory::CreateObj("Faulty", Battle()));
    EXPECT_FALSE(QuorinFactory::CreateObj(Classes().BattleEffects, "Unknown"));
    // Exactly two messages are expected, in this order. An unknown rule gives null silently, a
    // constructor that throws is logged with its reason, and an unknown effect is logged as a
    // missing type.
    EXPECT_THAT(log.Messages,
                ElementsAre(testing::AllOf(testing::StartsWith("Faulty构造异常"), testing::EndsWith("  why")),
                            "type doesn't exist : Unknown"));
}

} // namespace
} // namespace Quorin
