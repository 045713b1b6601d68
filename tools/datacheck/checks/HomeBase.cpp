// The tables of factions, statues, the inn, buildings and achievements are complete.

#include <algorithm>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "data/HeroInfo.h"
#include "datacheck/Checker.h"
#include "progression/achievements/AchievementType.h"

namespace Quorin {
namespace {

// Compares the tables of the base with the enumerations and level counts that the code relies on.
// Three helpers carry most of the work: one for the shape of a cost, one for gaps in a run of
// levels, and one that matches a table's keys with an enumeration in both directions.
// CheckHomeBase applies them to factions, statues, the inn, scenes and achievements. Where a table
// is priced per faction or statue, the names come from the enumeration, so a new name there needs
// its costs at every level.
void ExpectCost(const Row& row, const std::vector<int>& cost) {
    row.Expect(cost.size() == 3 && std::ranges::min(cost) >= 0, "a cost is three numbers, none negative");
}

// The upper bound is the larger of the required number and the row count, so an empty table still
// reports each required level, and a longer one must have no gap. With levels 1 to 6 and 8 there
// are 7 rows, so the loop runs to 7 and reports 7 as missing.
template <class Rows>
void ExpectLevels(Checker& check, const std::string& path, const Rows& rows, int atLeast) {
    for (int level = 1; level <= std::max(atLeast, rows.Count()); ++level) {
        check.At(path).Expect(rows.Contains(level), fmt::format("level {} is missing", level));
    }
}

/// The table has a row for each name of the enumeration, and no other.
template <class Enum, class Rows>
void ExpectNames(Checker& check, const std::string& path, const Rows& rows) {
    // The first loop finds names without a row and the second finds rows without a name; either
    // alone would let one side grow unnoticed.
    for (const Enum value : EnumValues<Enum>()) check.At(path).Refers(EnumName(value), rows, "the table");
    for (const std::string& key : rows.Keys()) check.At(path, key).Expect(!!FindEnum<Enum>(key), "no such name");
}

void CheckFactions(Checker& check) {
    const ConfigManager& config = check.Data.Config;
    ExpectNames<FactionEnum>(check, "Config/faction", config.FactionInfoDic);

    // Shared by all the factions, so that a hero repeated in another faction is caught as well as
    // one repeated in the same list.
    std::set<std::string> members;
    check.ForEach("Config/faction", config.FactionInfoDic, [&](const Row& row, const FactionInfo& faction) {
        for (const std::string& hero : faction.GetAllHeros()) {
            row.Expect(members.insert(hero).second, hero + " is listed twice");
        }
        row.Expect(faction.OriginalHeros().size() >= 4, "a faction starts with a whole party");
        row.Expect(!faction.desc_cn.empty() && !faction.desc_enchant_cn.empty(), "a description is missing");
        if (faction.id == "Auland") row.Expect(faction.Lock == 0 && faction.Selectable(), "the first run is Auland's");
    });
    // Has to follow the loop above, which fills members; before it, every hero would seem to have
    // no faction.
    for (const std::string& hero : QuorinFactory::WarriorFactory().GetHeroIDs()) {
        check.At("Config/heros", hero).Expect(members.contains(hero), "no faction lists this hero");
    }

    // Every level that a hero can reach needs a row, so raising MaxLv calls for new rows here.
    ExpectLevels(check, "Config/factionResource", config.FactionUpGradeDic, HeroInfo::MaxLv);
    check.ForEach("Config/factionResource", config.FactionUpGradeDic, [](const Row& row, const auto& level) {
        for (const auto faction : EnumValues<FactionEnum>())
            ExpectCost(row, level.GetFactionComsume(EnumName(faction)));
    });
}

void CheckStatues(Checker& check) {
    const ConfigManager& config = check.Data.Config;
    ExpectLevels(check, "Config/statueResource", config.StatueUpGradeDic, 5);
    check.ForEach("Config/statueResource", config.StatueUpGradeDic, [](const Row& row, const auto& level) {
        for (const auto statue : EnumValues<StatueEnum>()) ExpectCost(row, level.GetStatueRes(EnumName(statue)));
    });

    ExpectNames<StatueEnum>(check, "Config/idolEffects", config.idolEffects);
    check.ForEach("Config/idolEffects", config.idolEffects, [&](const Row& row, const std::vector<int>& values) {
        // Level 0 has a value but no row among the upgrades, hence the extra one: 5 upgrade levels
        // need 6 values. ssize keeps the comparison signed.
        row.Expect(std::ssize(values) == config.StatueUpGradeDic.Count() + 1, "one value for each level, from 0");
        check.ForEachLanguage([&](const std::string& folder, const ClientConfig& texts) {
            // The return ends the check for this language alone; the others are still looked at.
            if (!row.Refers(row.Key, texts.idolDesc, folder + "idolDesc")) return;
            for (const char* text : {"Name", "Desc", "UpgradeDesc"}) {
                row.Refers(text, texts.idolDesc.At(row.Key), folder + "idolDesc");
            }
        });
    });
}

} // namespace

void CheckHomeBase(Checker& check) {
    const ConfigManager& config = check.Data.Config;
    CheckFactions(check);
    CheckStatues(check);

    // Unlike heroes and statues, the inn needs no fixed number of levels beyond the first, but
    // those it has must follow on without a gap.
    ExpectLevels(check, "Config/innResource", config.InnUpGradeDic, 1);
    check.ForEach("Config/innResource", config.InnUpGradeDic,
                  [](const Row& row, const InnUpGradeInfo& room) { ExpectCost(row, room.ConsumeMoney()); });

    ExpectNames<SceneNameEnum>(check, "ClientConfig/cn/sceneInfos", config.SceneDic);
    ExpectNames<AchievementType>(check, "Config/achievement", check.Data.Achievements);
}

} // namespace Quorin
