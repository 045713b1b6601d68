#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rows/GuideRows.h"
#include "data/rows/HomeBaseRows.h"
#include "data/rows/RunRows.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class AssetStore;

/// The tables of runs, the home base and challenges. Rows carry both languages. Lookups give null for an absent key.
class ConfigManager : public SingleInstance<ConfigManager> {
public:
    explicit ConfigManager(const AssetStore& assets);

    const FactionInfo* GetFactionInfo(std::string_view id) const { return GetCfg(id, FactionInfoDic); }
    const TrialDiffInfo* GetTrialDiffInfo(std::string_view id) const { return GetCfg(id, TrialDiffInfoDic); }
    const DestinyCardInfo* GetDestinyCardInfo(std::string_view id) const { return GetCfg(id, DestinyCardInfoDic); }
    const DestinyCardEventInfo* GetDestinyCardEventInfo(int id) const { return GetCfg(id, DestinyCardEventInfoDic); }
    const DestinyCardResultInfo* GetDestinyCardResultInfo(int id) const { return GetCfg(id, DestinyCardResultInfoDic); }
    const DifficultyInfo* GetDifficultyInfo(std::string_view id) const { return GetCfg(id, DifficultyInfoDic); }
    const GuideInfo* GetGuideInfo(int id) const { return GetCfg(id, GuideInfoDic); }
    const FactionUpGrageInfo* GetFactionInfoUpGradeinfos(int level) const { return GetCfg(level, FactionUpGradeDic); }
    const InnUpGradeInfo* GetInnUpGradeInfo(int level) const { return GetCfg(level, InnUpGradeDic); }
    const StatueUpGradeInfo* GetStatueUpGradeInfo(int level) const { return GetCfg(level, StatueUpGradeDic); }
    const AwardCardInfo* GetAwardCardInfo(std::string_view id) const { return GetCfg(id, AwardCardsDic); }
    const SceneInfo* GetSceneInfo(std::string_view id) const { return GetCfg(id, SceneDic); }
    const BattleFixedInfo* GetBattleFixedInfo(int id) const { return GetCfg(id, BattleFixedDic); }
    const BattleFiedDesInfo* GetBattleFixedDesInfo(int id) const { return GetCfg(id, BattleFixedDesDic); }

    /// Throws for a level without a row or a name that is no faction's.
    std::vector<int> GetFactionUpGradeConsume(const std::string& faction, int level) const;
    /// The first faction that lists the hero, locked or not.
    std::optional<std::string> GetHeroFaction(const std::string& heroID) const;
    const std::vector<int>& GetHardCoreTimeSpan() const { return HardCoreInfo.DaySpan; }

    Table<FactionInfo> FactionInfoDic;
    Table<TrialDiffInfo> TrialDiffInfoDic;
    Table<DestinyCardInfo> DestinyCardInfoDic;
    IntTable<DestinyCardEventInfo> DestinyCardEventInfoDic;
    IntTable<DestinyCardResultInfo> DestinyCardResultInfoDic;
    Table<int> DestinyEventCardCfgDic; ///< Side-road card to its weight.
    Table<DifficultyInfo> DifficultyInfoDic;
    IntTable<GuideInfo> GuideInfoDic;
    IntTable<FactionUpGrageInfo> FactionUpGradeDic;
    IntTable<InnUpGradeInfo> InnUpGradeDic;
    IntTable<StatueUpGradeInfo> StatueUpGradeDic;
    Table<std::vector<int>> idolEffects; ///< Statue to its value at each level, from 0.
    Table<AwardCardInfo> AwardCardsDic;
    Table<SceneInfo> SceneDic;
    IntTable<BattleFixedInfo> BattleFixedDic;
    IntTable<BattleFiedDesInfo> BattleFixedDesDic;
    HardCoreSettingInfo HardCoreInfo;
};

} // namespace Quorin
