/*
 * Checks how table rows turn their raw cells into lists, dictionaries, ranges and rewards. The
 * tests fill in the cells they need and call the getters, with an ampersand separating the parts
 * of a cell. Several change a cell and ask the same row again, so a getter must not keep its first
 * answer. Bad cells make some getters throw, while a broken task objective gives an empty
 * dictionary and a log message.
 */
#include "data/rows/EquipRows.h"
#include "data/rows/RunRows.h"
#include "data/rows/TaskRows.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

template <class Key, class Value>
std::vector<std::pair<Key, Value>> Entries(const OrderedMap<Key, Value>& map) {
    // Copies the entries in the map's own order, so ElementsAre checks that order as well as the
    // pairs.
    return {map.begin(), map.end()};
}

TEST(EquipConfig, SplitsItsCells) {
    EquipConfig row{.sLvUpEquip = "", .EnchantAttrs1 = "Leach&-5", .EnchantAttrs3 = "NoBurn", .consumeMoney = "5&10&0"};

    // An empty cell splits into one empty string, not into an empty list.
    EXPECT_THAT(row.LvUpEquip(), ElementsAre(""));
    EXPECT_THAT(row.ConsumeMoney(), ElementsAre(10, 5, 0));
    EXPECT_THAT(Entries(row.Attrs()), ElementsAre(Pair("Leach", -5), Pair("NoBurn", 0)));
    // Leach already stands in the first cell, and a repeated attribute throws rather than
    // replacing the -5.
    row.EnchantAttrs5 = "Leach&1";
    EXPECT_ANY_THROW(row.Attrs());
}

TEST(EnchantAttrInfo, ALevelsRangeBeginsWhereTheOneBelowEnds) {
    EnchantAttrInfo row{"E", 0, 1, 5, 70, 1, 10, 20, 30, 40, 50, 60, 1};
    // Level 1 runs from the row's lowest value, 5, to the first limit, 10. Level 7 runs from the
    // last limit, 60, to the highest value, 70.
    EXPECT_EQ(row.GetLevelRange(1), (ValueRange{5, 10}));
    EXPECT_EQ(row.GetLevelRange(2), (ValueRange{10, 20}));
    EXPECT_EQ(row.GetLevelRange(7), (ValueRange{60, 70}));
    EXPECT_ANY_THROW(row.GetLevelRange(-1));
    EXPECT_EQ(row.MaxEffectEnchantLevel(), 7);

    row.StartLevel = 3;
    // The start level begins at the lowest value, 5, and not at 20, the limit below it.
    EXPECT_EQ(row.GetLevelRange(3), (ValueRange{5, 30}));
    row.enable = 0;
    // A row that is not enabled stops at its start level.
    EXPECT_EQ(row.MaxEffectEnchantLevel(), 3);

    // The limits reach the highest value, 20, at level 2, so later levels would add nothing.
    EXPECT_EQ((EnchantAttrInfo{"E", 0, 1, 5, 20, 1, 10, 20, 20, 20, 20, 20, 1}).MaxEffectEnchantLevel(), 2);
    // Here the first limit is already 20, yet the answer is 4, the row's last column.
    EXPECT_EQ((EnchantAttrInfo{"E", 0, 1, 5, 20, 1, 20, 20, 20, 20, 20, 20, 4}).MaxEffectEnchantLevel(), 4);
}

TEST(BattleFixedInfo, GathersItsNumberedColumns) {
    BattleFixedInfo row{.ValueScale = "150",
                        .EquipAndEnchants1 = "Sword&B&A",
                        .EquipAndEnchants2 = "Mail",
                        .EquipAndEnchants3 = "C",
                        .EquipAndEnchants4 = "D",
                        .EquipAndEnchants5 = "E",
                        .Monsters3 = "X&Y"};

    EXPECT_EQ(row.GetValueScale(), 1.5f);
    EXPECT_THAT(row.GetEquipAndEnchantsDic().At("Sword"), ElementsAre("B", "A"));
    EXPECT_THAT(row.GetEquipAndEnchantsDic().At("Mail"), IsEmpty());
    // Keys count from 0, so Monsters3 is found under 2, and empty columns keep a key with an empty
    // list.
    EXPECT_THAT(row.GetMonstersDic().Keys(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(row.GetMonstersDic().At(2), ElementsAre("X", "Y"));
    EXPECT_THAT(row.GetMonstersDic().At(1), IsEmpty());
    // All five equipment cells need a name of their own: an empty one throws, and so does Mail,
    // which the second cell already uses.
    for (const char* broken : {"", "Mail"}) {
        row.EquipAndEnchants5 = broken;
        EXPECT_ANY_THROW(row.GetEquipAndEnchantsDic());
    }
}

TEST(DifficultyInfo, ListsCoinsBeforeTheResources) {
    // The nines in Normal would show up if the wrong column were read.
    const DifficultyInfo row{.Normal = "9&9&9&9", .Elite = "1&2&3&4"};

    EXPECT_EQ(row.GetCurrencyNum("Elite", CurrencyType::AbyssCoin), 1);
    // The two enums both have a Medal, but only the one in RaiseRes has a place in the cell.
    EXPECT_EQ(row.GetCurrencyNum("Elite", CurrencyType::Medal), 0);
    EXPECT_EQ(row.GetCurrencyNum("Elite", RaiseRes::Medal), 2);
    EXPECT_EQ(row.GetCurrencyNum("Elite", RaiseRes::Hiralion), 4);
}

TEST(DestinyCardEventInfo, SkipsEmptyResultsAndKeepsTheLaterWeight) {
    // The second result is unset, so its weight 99 is dropped; results 1 and 3 are both 4, and the
    // weight 30 replaces 10.
    const DestinyCardEventInfo row{.result1 = 4, .p1 = 10, .p2 = 99, .result3 = 4, .p3 = 30};
    EXPECT_THAT(Entries(row.ResultDic()), ElementsAre(Pair(4, 30)));
}

TEST(TaskRows, ParseObjectivesRewardsAndHexadecimalLevels) {
    TaskData task;
    task.TaskObjID = R"({"Kill": [3, 1]})";
    task.Reward = "Inn";
    EXPECT_THAT(task.DicTaskObj().At("Kill"), ElementsAre(3, 1));
    // A reward without an ampersand has no amount, which reads as -1.
    EXPECT_EQ(task.GetReward().Count, -1);

    const StageTask stage{.Reward = "Medal&20", .UnlockMapLevel = "10"};
    EXPECT_EQ(stage.GetReward().Count, 20);
    EXPECT_EQ(stage.GetUnlockMapLevel(), 16);

    // Must exist before the broken text is parsed, or the message would not be captured.
    const CapturedLog log;
    TaskData broken;
    broken.TaskObjID = "{Kill";
    EXPECT_TRUE(broken.DicTaskObj().Empty());
    EXPECT_THAT(log.Messages, ElementsAre(StartsWith("{Kill")));
}

} // namespace
} // namespace Quorin
