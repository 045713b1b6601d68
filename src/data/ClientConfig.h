#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetStore.h"
#include "data/rows/DisplayRows.h"
#include "data/rows/EquipRows.h"
#include "data/rows/GuideRows.h"
#include "data/rows/TaskRows.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class HeroInfo;
struct DestinyCardInfo;

/// A position in the manual.
struct ManualData {
    std::string L1Title, L2Title, Page;
};

/// A statue at some level, with what its texts need to know of the player.
struct IdolLevel {
    std::string Name;
    int Level = 0;
    int MaxLevel = 0;
    std::function<int(int level)> EffectValueAt;
};

/// The texts and presentation tables of the current language. A missing text gives a recognisable placeholder made
/// from its ID. Texts of units, skills and equipment by object are in "battle/text/DisplayText.h".
///
/// A change of language replaces every table: keep a copy of a row, never a pointer to it.
class ClientConfig : public SingleInstance<ClientConfig> {
public:
    static constexpr std::string_view Chinese = "Chinese (Simplified)";
    static constexpr std::string_view English = "English";

    /// The tables stay empty until `Init` or `SetCurrentLanguage`.
    explicit ClientConfig(AssetStore assets = AssetStore()) : assets(std::move(assets)) {}

    /// Loads every table from the folder "cn" or "en". A failure names the table and leaves the later ones as they
    /// were.
    void Init(const std::string& multLang);
    /// Loads the language's tables and raises `LanguageChanged`, unless it is the current one.
    void SetCurrentLanguage(std::string_view language);
    const std::string& CurrentLanguage() const { return currentLanguage; }
    Event<> LanguageChanged;

    /// True for every language but English, and while none is set.
    static bool IsCN();
    /// Chooses between the two columns of a bilingual row.
    static const std::string& Localized(const std::string& chinese, const std::string& english) {
        return IsCN() ? chinese : english;
    }

    static std::string Translation(std::string_view key);
    /// The explanation of the first glossary word, in table order, that `text` contains.
    static std::string TermDesc(std::string_view text);

    static std::string HeroName(std::string_view heroID);
    static std::string Name(const HeroInfo& hero);
    static std::string Desc(const HeroInfo& hero);
    static std::string RuneName(const HeroInfo& hero, int slotIndex);
    static std::string RuneDesc(const HeroInfo& hero, int slotIndex);
    static std::string NpcName(std::string_view npcID);
    static std::string BossName(std::string_view bossID);
    static std::string BossPartName(std::string_view bossID, std::string_view partID);
    static std::string ItemName(const std::string& itemID);
    static std::string ItemDesc(const std::string& itemID);

    static std::string SkillName(const std::string& skillID);
    /// The variant that fits the equipped rune slots best; they come in ascending order.
    static std::optional<std::string> SkillDesc(const std::string& skillID, const std::vector<int>& runeSlots = {});
    static std::string BuffName(const std::string& buffID);
    static std::string BuffDesc(const std::string& buffID);

    static EquipDesc EquipDescOf(const std::string& equipID);
    static std::string EquipAttrDesc(const std::string& attrID, int value);
    static std::string EnchantDesc(const std::string& enchantID, int p0);
    /// The bounds of an enchantment's value as shown: without signs.
    static ValueRange GetEnchantMaxMin(const std::string& enchantID);
    static std::string EnchantDescWithReforge(const std::string& enchantID);
    static std::string ReforgeTip(const std::string& enchantID);

    static std::string GetIdolName(const std::string& statue);
    static std::string GetIdolDesc(const IdolLevel& idol);
    static std::string GetIdolUpgradeDesc(const IdolLevel& idol);

    /// Throws for a destiny card without a row.
    static const DestinyCardInfo& Info(const std::string& cardID);
    static std::string DestinyCardTitle(const std::string& cardID);
    static std::string CardDetailDesc(const std::string& cardID);

    static std::string GetManualTitleText(std::string_view title);
    static ManualData DefaultManualData();
    /// These three complete a position from one of its parts.
    static void GetManualDataByL1Title(ManualData& position);
    static void GetManualDataByL2Title(ManualData& position);
    static void GetManualDataByPage(ManualData& position);
    static std::vector<std::string> GetL1Titles();
    static std::vector<std::string> GetL2Titles(const std::string& l1Title);
    static std::vector<std::string> GetPages(const ManualData& position);
    static std::string GetInstruction2Page(const std::string& instruction);

    static const GuideData& GetGuideData(int id) { return Instance().guideData.At(id); }
    static const BattleGuideData& GetBattleGuideData(int id) { return Instance().battleGuideData.At(id); }
    static const GameTipData* GetGameTipData(std::string_view id) { return Instance().gameTipDatas.Find(id); }
    static const TaskDescInfo* GetTaskDescInfoInfo(int id) { return GetCfg(id, Instance().TaskDescInfosDic); }
    static const GalleryModel* GetGalleryModelInfo(std::string_view id) {
        return GetCfg(id, Instance().GalleryModelInfoDic);
    }

    using Texts = Table<std::string>;

    Texts translationTable;
    Table<Texts> winCondDesc;
    Table<EquipDesc> equipDesc;
    Texts equipFuncDesc;
    Texts enchantAttrsDesc;
    IntTable<GuideData> guideData;
    IntTable<BattleGuideData> battleGuideData;
    Table<GameTipData> gameTipDatas;
    Table<MapObjectRes> modelRes;
    Table<MapObjDesc> heroDesc;
    Table<BossDesc> bossDesc;
    Table<MapObjDesc> npcDesc;
    Table<MapObjDesc> itemDesc;
    Table<std::vector<Quorin::RuneDesc>> runeDesc;
    Table<Quorin::SkillDesc> skillDesc;
    Table<Texts> npcSkillDesc;
    Texts skillIcons;
    Table<Texts> skillRes;
    Table<Texts> buffDesc;
    Table<Texts> idolDesc;
    IntTable<TaskData> DicTaskData;
    IntTable<StageTask> DicStageTaskData;
    IntTable<TaskDialogueData> DicTaskDialogueDatas;
    IntTable<TaskDescInfo> TaskDescInfosDic;
    Texts terms;
    Table<Table<std::vector<std::string>>> manualCfg;
    Texts manualTitle;
    Texts instructionCfg;
    Texts mapBackgroundCfg;
    Texts mapLineColor;
    Table<GalleryModel> GalleryModelInfoDic;
    Table<CAccountData> CAcountDic; ///< No table fills it.

private:
    AssetStore assets;
    std::string currentLanguage;
};

} // namespace Quorin
