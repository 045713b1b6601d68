/*
 * Fills the text and presentation tables for one language and switches between languages. A switch
 * has a fixed order: load, record the new language, then raise the event, so that listeners read
 * the new tables under the new name. `Init` on its own neither records a language nor raises the
 * event.
 */
#include "data/ClientConfig.h"

#include "data/reader/CsvHelper.h"
#include "data/reader/DataError.h"
#include "data/reader/JsonReader.h"

namespace Quorin {

void ClientConfig::Init(const std::string& multLang) {
    // Generic because the tables differ in type; it turns a short name such as "models" into that
    // table's path for `multLang`.
    const auto load = [&](const std::string& name, auto& table) {
        JsonReader::Load(assets, assets.ClientConfigPath(name, multLang), table);
    };
    load("models", modelRes);
    load("skillIcons", skillIcons);
    load("skillDesc", skillDesc);
    load("npcSkillDesc", npcSkillDesc);
    load("skillRes", skillRes);
    load("buffDesc", buffDesc);
    load("equipDesc", equipDesc);
    load("equipFuncDesc", equipFuncDesc);
    load("enchantAttrsDesc", enchantAttrsDesc);
    load("runeDesc", runeDesc);
    load("translation", translationTable);
    load("terms", terms);
    load("heros", heroDesc);
    load("boss", bossDesc);
    load("npcs", npcDesc);
    load("itemDesc", itemDesc);
    load("winCondDesc", winCondDesc);
    load("idolDesc", idolDesc);
    load("manualCfg", manualCfg);
    load("manualTitle", manualTitle);
    load("instructionCfg", instructionCfg);
    load("mapBackgroundCfg", mapBackgroundCfg);
    load("mapLineColor", mapLineColor);

    // Paths with a fixed "cn" read the same file for either language; of the tables below, only
    // `taskInfos` follows `multLang`.
    CsvHelper::Load(assets, "ClientConfig/cn/guide", '*', guideData);
    CsvHelper::Load(assets, "ClientConfig/cn/battleGuide", ',', battleGuideData);
    CsvHelper::Load(assets, "ClientConfig/cn/gameTip", '*', gameTipDatas);
    CsvHelper::Load(assets, "Config/task", '*', DicTaskData);
    // A task without a reward could be done but never handed in.
    for (const auto& [id, task] : DicTaskData) {
        if (task.Reward.empty()) throw DataError::InField("Config/task", std::to_string(id), "Reward", "is required");
    }
    CsvHelper::Load(assets, "Config/stageTask", '*', DicStageTaskData);
    CsvHelper::Load(assets, "ClientConfig/cn/galleryModel", ',', GalleryModelInfoDic);
    CsvHelper::Load(assets, "ClientConfig/" + multLang + "/taskInfos", '*', TaskDescInfosDic);
    CsvHelper::Load(assets, "Config/taskDialogue", '*', DicTaskDialogueDatas);
}

void ClientConfig::SetCurrentLanguage(std::string_view language) {
    if (language == currentLanguage) return;
    // If loading throws, `currentLanguage` keeps its old value, so a repeated request loads again
    // instead of returning early.
    Init(language == English ? "en" : "cn");
    currentLanguage = language;
    LanguageChanged();
}

bool ClientConfig::IsCN() {
    // The instance is tested first, so a bilingual row can be shown before this object exists.
    return !HasInstance() || Instance().currentLanguage != English;
}

} // namespace Quorin
