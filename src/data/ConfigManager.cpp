#include "data/ConfigManager.h"

#include <algorithm>

#include "data/reader/CsvHelper.h"
#include "data/reader/JsonReader.h"

namespace Quorin {

ConfigManager::ConfigManager(const AssetStore& assets) {
    CsvHelper::Load(assets, "Config/faction", '*', FactionInfoDic);
    CsvHelper::Load(assets, "Config/trialDiffInfo", ',', TrialDiffInfoDic);
    CsvHelper::Load(assets, "Config/factionResource", '*', FactionUpGradeDic);
    CsvHelper::Load(assets, "Config/innResource", '*', InnUpGradeDic);
    CsvHelper::Load(assets, "Config/statueResource", '*', StatueUpGradeDic);
    CsvHelper::Load(assets, "Config/awardCardInfo", '*', AwardCardsDic);
    CsvHelper::Load(assets, "ClientConfig/cn/sceneInfos", '*', SceneDic);
    JsonReader::LoadConfig(assets, "idolEffects", idolEffects);
    CsvHelper::Load(assets, "Config/battleeFixed", '*', BattleFixedDic);
    CsvHelper::Load(assets, "ClientConfig/cn/battleFixedInfo", '*', BattleFixedDesDic);
    CsvHelper::Load(assets, "Config/destinyCardInfo", '*', DestinyCardInfoDic);
    CsvHelper::Load(assets, "Config/destinyCardEventInfo", '*', DestinyCardEventInfoDic);
    CsvHelper::Load(assets, "Config/destinyCardResultInfo", '*', DestinyCardResultInfoDic);
    JsonReader::LoadConfig(assets, "byroadCardCfg", DestinyEventCardCfgDic);
    CsvHelper::Load(assets, "Config/difficultyInfo", '*', DifficultyInfoDic);
    CsvHelper::Load(assets, "Config/guideinfo", '*', GuideInfoDic);
    JsonReader::LoadConfig(assets, "HardCoreSetting", HardCoreInfo);
}

std::vector<int> ConfigManager::GetFactionUpGradeConsume(const std::string& faction, int level) const {
    const FactionUpGrageInfo* row = GetFactionInfoUpGradeinfos(level);
    if (!row) throw std::runtime_error(fmt::format("Config/factionResource has no level {}", level));
    if (!FindEnum<FactionEnum>(faction)) throw std::invalid_argument("no such a faction: " + faction);
    return row->GetFactionComsume(faction);
}

std::optional<std::string> ConfigManager::GetHeroFaction(const std::string& heroID) const {
    for (const FactionEnum faction : EnumValues<FactionEnum>()) {
        std::string name = EnumName(faction);
        const FactionInfo* row = GetFactionInfo(name);
        if (!row) throw std::runtime_error("Config/faction has no row " + name);
        const auto heros = row->GetAllHeros();
        if (std::ranges::find(heros, heroID) != heros.end()) return name;
    }
    return std::nullopt;
}

} // namespace Quorin
