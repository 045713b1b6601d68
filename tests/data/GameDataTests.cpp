/*
 * Checks what loading the game's data accepts and which words it uses for a refusal. With builds
 * an AssetStore in which a few files are replaced, and GameData's constructor reads and checks
 * everything, so most tests need only construct one and look at the result or the exception.
 * Challenge, Map and Tiles write files that pass, with one thing changed, so a refusal can be put
 * down to that change. A constructed GameData also becomes the current instance, together with its
 * ConfigManager, which is why tests check that a failed load leaves none behind. The last tests
 * ask ConfigManager directly.
 */
#include "data/GameData.h"
#include "data/MapCheck.h"
#include "data/reader/DataError.h"
#include "data/reader/JsonReader.h"
#include "support/common/CapturedLog.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Paths not listed keep the store's own content, and a path without a value becomes an absent
// file.
AssetStore With(std::initializer_list<std::pair<const char*, std::optional<std::string>>> texts) {
    AssetStore assets;
    for (const auto& [path, text] : texts) assets.Override(path, text);
    return assets;
}

TEST(GameData, KeepsFileOrderAndTellsAbsentFromEmpty) {
    // Z stands before A, and Tail before Head, so a sorted container would fail here. An empty
    // text or list counts as given, while null counts as absent. "atk" in small letters does not
    // reach ATK, which stays 0.
    const GameData data(
        With({{"Config/npcs", R"({"Z": {"AI": "", "Skills": [], "ATK": -3}, "A": {"AI": null, "atk": 5}})"},
              {"Config/boss", R"({"B": {"Subs": {"Tail": {"Dx": 2}, "Head": {}}}})"}}));

    EXPECT_THAT(data.Npcs.Keys(), ElementsAre("Z", "A"));
    EXPECT_TRUE(data.Npcs.At("Z").AI && data.Npcs.At("Z").Skills);
    EXPECT_EQ(data.Npcs.At("Z").ATK, -3);
    EXPECT_FALSE(data.Npcs.At("A").AI || data.Npcs.At("A").Skills);
    EXPECT_EQ(data.Npcs.At("A").ATK, 0);
    EXPECT_THAT(data.Bosses.At("B").Subs->Keys(), ElementsAre("Tail", "Head"));
    EXPECT_EQ(data.Bosses.At("B").Subs->At("Tail").Dx, 2);
}

TEST(GameData, AMissingOrBrokenTableStopsLoadingAndIsNamed) {
    // Samples from both kinds of file, the text tables and the JSON ones.
    for (const char* path : {"Config/equips", "Config/heros", "Config/enchantattr", "Config/HardCoreSetting",
                             "ClientConfig/cn/sceneInfos"}) {
        EXPECT_THAT(FailureOf([&] { GameData(With({{path, std::nullopt}})); }), HasSubstr(path));
    }
    for (const char* text :
         {"{", "[]", R"({"A": {"X": 1.5}})", R"({"A": {"X": 3000000000}})", R"({"A": {"X": "1"}})"}) {
        EXPECT_THAT(FailureOf([&] { GameData(With({{"Config/skills", text}})); }), HasSubstr("Config/skills")) << text;
    }
    // The message leads to the member inside the file, by row and name.
    EXPECT_THAT(FailureOf([] { GameData(With({{"Config/heros", R"({"A": {"Runes": 1}})"}})); }), HasSubstr("A.Runes"));
    // The constructors above threw, and none may have left itself registered as the instance.
    EXPECT_FALSE(GameData::HasInstance() || ConfigManager::HasInstance());
}

/// A challenge whose cell `field` holds `text`, the others as a playable challenge has them.
std::string Challenge(const std::string& field, const std::string& text) {
    // The lists belong together: four heroes with four levels, four rune texts of four digits and
    // four card types. Three cards go with three rewards. The first, fourth and fifth columns of
    // monsters may be empty here.
    const std::pair<std::string, std::string> cells[] = {{"id", "1"},
                                                         {"Heros", "A&B&C&D"},
                                                         {"HeroLV", "2&2&2&2"},
                                                         {"HeroRunes", "1000&1000&1000&1000"},
                                                         {"HerosCardType", "ES&PT&ATK&EN"},
                                                         {"ValueScale", "140"},
                                                         {"FateCards", "Normal&Elite&Boss"},
                                                         {"Rewards", "10&15&5"},
                                                         {"EquipAndEnchants1", "A"},
                                                         {"EquipAndEnchants2", "B"},
                                                         {"EquipAndEnchants3", "C"},
                                                         {"EquipAndEnchants4", "D"},
                                                         {"EquipAndEnchants5", "E"},
                                                         {"Monsters1", ""},
                                                         {"Monsters2", "M"},
                                                         {"Monsters3", "Y"},
                                                         {"Monsters4", ""},
                                                         {"Monsters5", ""}};
    std::string header, row;
    // Builds header and row side by side, so the columns cannot drift apart. A `field` that
    // matches no column, such as the empty one used below, changes nothing.
    for (const auto& [name, value] : cells) {
        header += (header.empty() ? "" : "*") + name;
        // The separator depends on the column and not on whether `row` is still empty, because a
        // replaced cell may be empty itself.
        row += (name == "id" ? "" : "*") + (name == field ? text : value);
    }
    return header + "\n" + row + "\n";
}

// Many tables put a good row beside the broken one, so the message has to find the right row and
// not just the file. Costs are three numbers, none negative: "5&20", "5&-20&0" and "0&0&4&1" are
// all refused. A hero needs two card types, spelled exactly, and four runes, as three and five
// both fail.
TEST(GameData, RefusesATableNoRuleCanUseByFileRowAndField) {
    // One broken file and the place its message must name. Absent and empty may differ: a boss
    // with empty Subs or an item with an empty Env passes, while one without the member is
    // refused. For DaySpan both are refused.
    struct Case {
        const char* path;
        std::string text;
        const char* named; ///< Row and field, as the message names them.
    };
    const Case cases[] = {
        {"Config/HardCoreSetting", R"({"DaySpan": [-1]})", "row DaySpan, field DaySpan"},
        {"Config/HardCoreSetting", R"({"DaySpan": []})", "row DaySpan, field DaySpan"},
        {"Config/HardCoreSetting", "{}", "row DaySpan, field DaySpan"},
        {"Config/battles", R"({"Boss": {"Type": "Boss"}, "Normal": {"Type": "Normal", "MonsterNum": -1}})",
         "row Normal, field MonsterNum"},
        {"Config/battleeFixed",
         "id*EquipAndEnchants1*EquipAndEnchants2*EquipAndEnchants3*EquipAndEnchants4*EquipAndEnchants5\n"
         "1*A*B*C*D*E\n2*A*B*C*D\n",
         "row 2, field EquipAndEnchants5"},
        {"Config/battleeFixed",
         "id*EquipAndEnchants1*EquipAndEnchants2*EquipAndEnchants3*EquipAndEnchants4*EquipAndEnchants5\n1*A**C*D*E\n",
         "row 1, field EquipAndEnchants2"},
        {"Config/battleeFixed", Challenge("Heros", "A&B&C"), "row 1, field Heros"},
        {"Config/battleeFixed", Challenge("HeroLV", "2&2&2"), "row 1, field HeroLV"},
        {"Config/battleeFixed", Challenge("HerosCardType", "ES&PT&ATK&EN&ES"), "row 1, field HerosCardType"},
        {"Config/battleeFixed", Challenge("HeroRunes", "1000&1000&100&1000"), "row 1, field HeroRunes"},
        {"Config/battleeFixed", Challenge("Rewards", "10&15"), "row 1, field Rewards"},
        {"Config/battleeFixed", Challenge("FateCards", "Normal&Normal&Normal&Elite&Normal&Boss"),
         "row 1, field FateCards"},
        {"Config/battleeFixed", Challenge("Monsters3", ""), "row 1, field Monsters3"},
        {"Config/heros",
         R"({"A": {"CardTypes": ["ATK", "EN"], "Runes": ["R0", "R1", "R2", "R3"]}, "B": {"CardTypes": ["ATK"]}})",
         "row B, field CardTypes"},
        {"Config/heros", R"({"A": {"CardTypes": ["ATK", "Atk"]}})", "row A, field CardTypes"},
        {"Config/heros", R"({"A": {"CardTypes": ["ATK", "EN"], "Runes": ["R0", "R1", "R2"]}})", "row A, field Runes"},
        {"Config/heros", R"({"A": {"CardTypes": ["ATK", "EN"], "Runes": ["R0", "R1", "R2", "R3", "R4"]}})",
         "row A, field Runes"},
        {"Config/equipNew", "ID*eType*Enc*EncOP\nCloak*Armor*0*\nSword*Weapon*1*1&1&0\n", "row Sword, field EncOP"},
        {"Config/boss", R"({"Golem": {"Subs": {}}, "Hydra": {"MaxHP": 900}})", "row Hydra, field Subs"},
        {"Config/NewMapItem", R"({"Rock": {"IsObstacle": 1, "Env": []}, "Fruit": {"Buff": "Heal"}})",
         "row Fruit, field Env"},
        {"Config/innResource", "level*resources\n1*0&10&0\n2*5&20\n", "row 2, field resources"},
        {"Config/innResource", "level*resources\n1*0&10&0\n2*5&-20&0\n", "row 2, field resources"},
        {"Config/statueResource", "level*ATK*Coin*ES*EN*PT\n1*0&0&5*0&0&8*-1&0&5*0&0&5*0&0&4\n", "row 1, field ES"},
        {"Config/awardCardInfo", "ID*consumeMoney\nVaultGuard*0&6&-1\n", "row VaultGuard, field consumeMoney"},
        {"Config/statueResource", "level*ATK*Coin*ES*EN*PT\n1*0&0&5*0&0&8*0&0&5*0&0&5*0&0&4&1\n", "row 1, field PT"},
        {"Config/factionResource",
         "level*auland*ancientCouncil*chantigard*guardiansOfNature*ravenEye\n1*8&4&0*10&4&3*10&6&0*10&5&0*8&10&0\n"
         "2*20&12&0*25&10&6*25&16&0*25&14&0*\n",
         "row 2, field ravenEye"},
        {"Config/factionResource",
         "level*auland*ancientCouncil*chantigard*guardiansOfNature*ravenEye\n1*8&4&0*10&-4&3*10&6&0*10&5&0*8&10&0\n",
         "row 1, field ancientCouncil"},
        {"Config/awardCardInfo", "ID*consumeMoney\nVaultGuard*0&6&0\nMinerApprentice*8\n",
         "row MinerApprentice, field consumeMoney"},
        {"Config/difficultyInfo",
         "id*Normal*Elite*Boss*Protect*Escape\nMini*2&1&2&1*3&2&3&2*5&3&3&3*3&2&3&2*1&1&1&1\n"
         "Easy*2&1&2&1*3&2&3&2*5&3&3*3&2&3&2*1&1&1&1\n",
         "row Easy, field Boss"},
    };
    for (const Case& broken : cases) {
        // Stays empty if nothing is thrown, so a table accepted by mistake fails the check below.
        std::string english;
        try {
            // The object is only built for its checks; a kind of exception other than DataError
            // would end the test.
            GameData data(With({{broken.path, broken.text}}));
        } catch (const DataError& error) {
            english = error.English;
        }
        // The text of the file is added to a failure, since several cases share the same path and
        // field.
        EXPECT_THAT(english, HasSubstr(fmt::format("table {}, {}", broken.path, broken.named))) << broken.text;
    }
    // Holds after the whole series of refused loads, not just after one.
    EXPECT_FALSE(GameData::HasInstance() || ConfigManager::HasInstance());

    // A challenge as the shipped ones are, and a hero with a third card type that it never deals, still load.
    EXPECT_EQ(FailureOf([] { GameData(With({{"Config/battleeFixed", Challenge("", "")}})); }), "(nothing was thrown)");
    // A third card type is more than the two required and does not count as an error; the four
    // runes are still needed.
    EXPECT_EQ(FailureOf([] {
                  GameData(With({{"Config/heros",
                                  R"({"A": {"CardTypes": ["ATK", "EN", "PT"], "Runes": ["R0", "R1", "R2", "R3"]}})"}}));
              }),
              "(nothing was thrown)");

    // No added effects is a rule of its own, not a broken table.
    const GameData none(With({{"Config/HardCoreSetting", R"({"DaySpan": [0]})"}}));
    EXPECT_THAT(none.Config.GetHardCoreTimeSpan(), ElementsAre(0));
}

/// A map on which an ordinary battle or a caravan's can be fought, with `changes`: members that come later and so
/// count.
std::string Map(const std::string& changes = "") {
    // The object is left open, without its last brace, so that more members can be added. With
    // "RandomItemsNum": [3, 1] as the change, the text holds that member twice and the reader
    // takes the later one.
    const std::string text = R"({"Env": "Arena", "RespawnForChamp": [[0, 0], [0, 1], [0, 2], [0, 3], [0, 4]],
        "RespawnForEnemy": [[9, 0], [9, 1], [9, 2], [9, 3]], "RandomItemsNum": [1, 3])";
    return text + (changes.empty() ? "" : ", " + changes) + "}";
}

// Gives a member for Map, not a whole file: Tiles(2) yields "tiles" with "Ground" twice.
std::string Tiles(int count) {
    std::string tiles;
    // The conversion to std::string is needed, as two plain character pointers cannot be added.
    for (int i = 0; i < count; ++i) tiles += (i ? ", " : "") + std::string("\"Ground\"");
    return R"("tiles": [)" + tiles + "]";
}

// What a map must offer depends on the battles fought on it: Normal needs 4 enemy start cells,
// Protect 5 hero start cells, an escape both its port and its round limit, and a boss map the
// boss's cell. Cells must lie on the board, where x = 9 is the last column. [0, 2] is refused for
// an enemy because a hero already starts there.
TEST(GameData, RefusesAMapNoBattleCanBeFoughtOnByFileAndField) {
    // Arktos is refused at x = 8, since being 3 wide it would reach columns 8, 9 and 10. At y = 0
    // it fails because its upper parts would lie in row -1: y counts downwards on the board.
    struct Case {
        const char* path;
        std::string text;
        const char* named; ///< The start of the message, naming the file and field.
    };
    // ArenaPit is fought on in ordinary battles, EscapeCave in escapes, BossArktos against Arktos.
    const Case cases[] = {
        {"Config/Maps/ArenaPit", Map(Tiles(61)), "map Config/Maps/ArenaPit, field tiles"},
        {"Config/Maps/ArenaPit", Map(R"("RandomItemsNum": [3, 1])"), "map Config/Maps/ArenaPit, field RandomItemsNum"},
        {"Config/Maps/ProtectRoad", Map(R"("RandomItemsNum": [2])"),
         "map Config/Maps/ProtectRoad, field RandomItemsNum"},
        {"Config/Maps/ArenaPit", Map(R"("RespawnForEnemy": [[9, 0], [9, 1], [10, 2], [9, 3]])"),
         "map Config/Maps/ArenaPit, field RespawnForEnemy: [10, 2] is off the board"},
        {"Config/Maps/ArenaPit", Map(R"("RespawnForEnemy": [[9, 0], [9, 1], [0, 2], [9, 3]])"),
         "map Config/Maps/ArenaPit, field RespawnForEnemy: [0, 2] is given twice"},
        {"Config/Maps/ArenaPit", Map(R"("FixedNpcs": [{"id": "Nobody", "x": 4, "y": 4}])"),
         "map Config/Maps/ArenaPit, field FixedNpcs"},
        {"Config/Maps/ArenaPit", Map(R"("FixedItems": [{"id": "Nothing", "x": 4, "y": 4}])"),
         "map Config/Maps/ArenaPit, field FixedItems"},
        {"Config/Maps/ArenaPit", Map(R"("Decorations": [{"id": "Tree", "x": 4, "y": -1}])"),
         "map Config/Maps/ArenaPit, field Decorations"},
        {"Config/Maps/ArenaPit", Map(R"("RespawnForEnemy": [[9, 0], [9, 1], [9, 2]])"),
         "map Config/Maps/ArenaPit, field RespawnForEnemy: a battle Normal needs 4 enemy start cells"},
        {"Config/Maps/ProtectRoad", Map(R"("RespawnForChamp": [[0, 0], [0, 1], [0, 2], [0, 3]])"),
         "map Config/Maps/ProtectRoad, field RespawnForChamp: a battle Protect needs 5 hero start cells"},
        {"Config/Maps/EscapeCave", Map(R"("RoundLimit": 6)"), "map Config/Maps/EscapeCave, field EscapePort"},
        {"Config/Maps/EscapeCave", Map(R"("EscapePort": {"x": 9, "y": 5})"),
         "map Config/Maps/EscapeCave, field RoundLimit"},
        // Arktos is 3 by 2, with parts above its anchor and to its right.
        {"Config/Maps/BossArktos", Map(), "map Config/Maps/BossArktos, field Boss: the boss Arktos needs its cell"},
        {"Config/Maps/BossArktos", Map(R"("Boss": {"x": 8, "y": 3})"), "map Config/Maps/BossArktos, field Boss"},
        {"Config/Maps/BossArktos", Map(R"("Boss": {"x": 5, "y": 0})"), "map Config/Maps/BossArktos, field Boss"},
        {"Config/Maps/ArenaPit", Map(R"("tiles": "Ground")"), "can not read table Config/Maps/ArenaPit: tiles"},
        {"Config/avaliablemaps", R"({"Normal": ["ArenaPit", "ArenaPitt"]})",
         "table Config/avaliablemaps, row Normal, field Normal: there is no map Config/Maps/ArenaPitt"},
        {"Config/battles", R"({"Normal": {"Type": "Normal", "Maps": []}})",
         "table Config/battles, row Normal, field Maps"},
    };
    for (const Case& broken : cases) {
        // Empty unless a DataError arrives, so a map that passes by mistake is reported.
        std::string english;
        try {
            GameData data(With({{broken.path, broken.text}}));
        } catch (const DataError& error) {
            english = error.English;
        }
        // Here `named` carries the start of the message as well, as some cases are refused as a
        // map, some as a table and one already while being read.
        EXPECT_THAT(english, HasSubstr(broken.named)) << broken.text;
    }

    // A file may give fewer tiles than the board has cells: the others stay as they are. Arktos fits at [5, 3]. The
    // tutorial's map, which strews no items, needs no `RandomItemsNum`.
    const GameData data(With({{"Config/Maps/ArenaPit", Map(Tiles(59))},
                              {"Config/Maps/BossArktos", Map(R"("Boss": {"x": 5, "y": 3})")},
                              {"Config/Maps/BO06", R"({"Env": "Arena", "RespawnForChamp": [[0, 0]]})"}}));
    // The list keeps the 59 tiles of the file and is not filled up, so code that walks the board
    // cannot expect a tile for every cell.
    EXPECT_EQ(data.Map("ArenaPit").tiles.size(), 59);
}

TEST(GameData, OnlyAnItemWhoseSetPosIsOneTakesAUnitsCell) {
    GameData data;
    // A copy, so the item added below does not touch the loaded map. The check gets the copy
    // explicitly.
    MapData map = data.Map("ArenaPit");
    // The first hero start cell, which makes the item and a unit share one cell.
    const auto [x, y] = map.RespawnForChamp.front();
    map.FixedItems.push_back({.id = "VitalityFruit", .x = x, .y = y});
    for (const int setPos : {0, 2}) {
        // The check reads the item table each time, so changing SetPos between calls is enough. 0
        // and 2 leave the cell free for the unit, and 1 claims it.
        data.MapItems.At("VitalityFruit").SetPos = setPos;
        EXPECT_NO_THROW(MapCheck::RefuseBroken(data, "ArenaPit", map)) << setPos;
    }
    data.MapItems.At("VitalityFruit").SetPos = 1;
    EXPECT_THROW(MapCheck::RefuseBroken(data, "ArenaPit", map), DataError);
}

// Instances nest: the newest one answers, and when it is destroyed the one before it takes over
// again.
TEST(GameData, ACopyIsTheInstanceWhileItLives) {
    const GameData shared;
    {
        // Must be a copy and not a reference, for the copying is what registers it. The inner
        // block ends its life before the last check.
        const GameData own = shared;
        EXPECT_EQ(&GameData::Instance(), &own);
        // The configuration inside the copy moves along, so both singletons point into the same
        // object.
        EXPECT_EQ(&ConfigManager::Instance(), &own.Config);
    }
    EXPECT_EQ(&GameData::Instance(), &shared);
}

TEST(GameData, ReadsTilesByNameOrNumber) {
    // 33554433 is 0x2000001, given as a number. A number in a name is one less than the low part
    // of the value: Ground29 becomes 0x2000000 + 30, or 0x200001E, and sObstacle15 ends in 16, or
    // 0x10.
    const GameData data(With({{"Config/Maps/M", R"({"tiles": ["Ground", 33554433, "Ground29", "sObstacle15"],
                                                    "RespawnForChamp": [[1, 2]], "Boss": {"x": 7, "y": 3}})"}}));
    const MapData& map = data.Map("M");

    EXPECT_THAT(map.tiles,
                ElementsAre(TileType::Ground, TileType{0x2000001}, TileType{0x200001E}, TileType{0x8000010}));
    EXPECT_THAT(map.RespawnForChamp, ElementsAre(ElementsAre(1, 2)));
    EXPECT_EQ(map.Boss->x, 7);
    // A member the file leaves out stays unset, instead of becoming a cell at 0, 0.
    EXPECT_FALSE(map.EscapePort);

    // Must exist before the failing call, whose log entry it collects.
    const CapturedLog log;
    // A map without a file fails when it is asked for. The exception gives the full path, the log
    // the shorter one.
    EXPECT_THAT(FailureOf([&] { data.Map("Nowhere"); }), HasSubstr("Config/Maps/Nowhere"));
    EXPECT_THAT(log.Messages, ElementsAre("Maps/Nowhere"));
}

TEST(JsonReader, RemarksOnUnknownAndRepeatedMembers) {
    // Each remark is kept as row and text, so the check also covers which row it is laid to.
    std::vector<std::string> remarks;
    // "Atk" differs from ATK in case and is therefore unknown. The second A replaces the first as
    // a whole: POW is 0 again and not the 1 of the first, so repeated rows are not merged.
    const auto table = JsonReader::Parse<Table<StateConfig>>(
        R"({"A": {"Atk": 1, "POW": 1}, "A": {"ATK": 2}})",
        [&](const std::string& row, const std::string& text) { remarks.push_back(row + "|" + text); });

    EXPECT_THAT(remarks, ElementsAre("A|member Atk is unknown", "A|stands twice"));
    EXPECT_EQ(table.At("A").ATK, 2);
    EXPECT_EQ(table.At("A").POW, 0);
}

TEST(ConfigManager, FindsAHerosFactionInTheOrderOfTheEnumeration) {
    // B is a hero of AncientCouncil and a locked one of Chantigard. Locked heroes count too, and
    // Chantigard wins although its row comes later, because the rows are not searched in table
    // order.
    ConfigManager config(With({{"Config/faction",
                                "id*heros*locked_heros\nAncientCouncil*B&C\nAuland*A\nChantigard**B\n"
                                "GuardiansOfNature\nRavenEye"}}));

    EXPECT_EQ(config.GetHeroFaction("B"), "Chantigard");
    EXPECT_EQ(config.GetHeroFaction("C"), "AncientCouncil");
    // Belonging to no faction is a normal answer, as long as every faction asked has its row.
    EXPECT_EQ(config.GetHeroFaction("D"), std::nullopt);
    // The search for D runs through all factions, so it now meets the one without a row and throws
    // instead of answering that there is none.
    config.FactionInfoDic.Remove("RavenEye");
    EXPECT_ANY_THROW(config.GetHeroFaction("D"));
}

TEST(ConfigManager, LooksUpCostsByExactName) {
    // The rows are keyed by level, and the file has level 3 only. Each cell holds the three
    // numbers of one cost.
    const ConfigManager config(
        With({{"Config/factionResource",
               "level*auland*ancientCouncil*chantigard*guardiansOfNature*ravenEye\n3*1&2&3*0&0&0*0&0&0*0&0&0*4&5&6"},
              {"Config/statueResource", "level*ATK*Coin*ES*EN*PT\n1*0&0&0*0&0&0*1&1&1*0&0&0*10&0&5"}}));

    // The argument is the faction's name as in the enumeration, while the column starts with a
    // small letter. The column's own spelling, "auland", is refused, and so is level 4, which has
    // no row.
    EXPECT_THAT(config.GetFactionUpGradeConsume("Auland", 3), ElementsAre(1, 2, 3));
    EXPECT_THAT(config.GetFactionUpGradeConsume("RavenEye", 3), ElementsAre(4, 5, 6));
    EXPECT_ANY_THROW(config.GetFactionUpGradeConsume("auland", 3));
    EXPECT_ANY_THROW(config.GetFactionUpGradeConsume("Auland", 4));

    // Created after the calls that throw, so that Errors holds just the entry of the unknown
    // statue.
    const CapturedLog log;
    // PT is the last column of the table, so the right answer shows that the value is found by
    // name and not by place.
    EXPECT_THAT(config.GetStatueUpGradeInfo(1)->GetStatueRes("PT"), ElementsAre(10, 0, 5));
    // An unknown statue is milder than an unknown faction: it gives an empty list and an error in
    // the log, and nothing is thrown.
    EXPECT_THAT(config.GetStatueUpGradeInfo(1)->GetStatueRes("9"), IsEmpty());
    EXPECT_THAT(log.Errors, ElementsAre("神像9不存在"));
}

TEST(ConfigManager, AHeaderOnlyTableHasNoRowsAndTheEmptyKeyFindsNone) {
    // Three of these files have a header and no row, which loads as an empty table; a file with no
    // text at all would be another case.
    const ConfigManager config(With({{"Config/faction", "id*heros"},
                                     {"Config/guideinfo", "id*type"},
                                     {"Config/battleeFixed", "id*Heros"},
                                     {"ClientConfig/cn/sceneInfos", "ID*TitleCN\n*Nameless"},
                                     {"Config/awardCardInfo", "ID*consumeMoney*titlecn\n*0&0&0*Nameless"}}));

    EXPECT_TRUE(config.FactionInfoDic.Empty() && config.GuideInfoDic.Empty() && config.BattleFixedDic.Empty());
    // With no row to find, lookups by name and by number both answer null, so callers have to test
    // the pointer before using it.
    EXPECT_EQ(config.GetFactionInfo("Auland"), nullptr);
    EXPECT_EQ(config.GetGuideInfo(1), nullptr);
    EXPECT_EQ(config.GetBattleFixedInfo(1), nullptr);

    // A row keyed by an empty cell is kept, but no lookup reaches it.
    ASSERT_TRUE(config.SceneDic.Contains("") && config.AwardCardsDic.Contains(""));
    EXPECT_EQ(config.GetSceneInfo(""), nullptr);
    EXPECT_EQ(config.GetAwardCardInfo(""), nullptr);
    EXPECT_EQ(config.GetFactionInfo(""), nullptr);
    EXPECT_EQ(config.GetTrialDiffInfo(""), nullptr);
    EXPECT_EQ(config.GetDestinyCardInfo(""), nullptr);
    EXPECT_EQ(config.GetDifficultyInfo(""), nullptr);
}

TEST(ConfigManager, ATipScaleIsOneUnlessItsPercentageIsPositive) {
    // Row 1 gives 150 / 100 = 1.5. Zero, a negative number and the cell missing from row 4 all
    // give 1, so a tip can neither vanish nor be mirrored by its scale.
    const ConfigManager config(With({{"Config/guideinfo", "id*tipscale\n1*150\n2*0\n3*-5\n4"}}));

    // 1.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(config.GetGuideInfo(1)->tipscale, 1.5f);
    for (const int step : {2, 3, 4}) EXPECT_EQ(config.GetGuideInfo(step)->tipscale, 1.0f);
}

} // namespace
} // namespace Quorin
