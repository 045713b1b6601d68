// One table of the game's data, as its loader reads it: the first line names the asset ("Config/heros"), the rest is
// the file.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/GameData.h"
#include "data/reader/CsvHelper.h"
#include "data/reader/JsonReader.h"
#include "fuzz/Harness.h"

namespace Quorin::Fuzz {
namespace {

using Loader = std::function<void(const AssetStore&, const std::string& path)>;

// Makes a loader that reads into a new, empty table and drops it when it returns, so no input
// leaves rows behind for the next. `Table` appears in no parameter and has to be named at the
// call.
template <class Table>
Loader Csv(char separator) {
    // The separator is captured by value because the loader is kept in the map long after this
    // function has returned.
    return [separator](const AssetStore& assets, const std::string& path) {
        Table table;
        CsvHelper::Load(assets, path, separator, table);
    };
}

// The counterpart of `Csv` for JSON, with no separator to carry. The value likewise lives for a
// single call, whether the reading succeeds or throws.
template <class Value>
Loader Json() {
    return [](const AssetStore& assets, const std::string& path) {
        Value value;
        JsonReader::Load(assets, path, value);
    };
}

/// Every table that the game loads, by its asset, with the type and separator that its loader uses.
const std::map<std::string, Loader>& Loaders() {
    // Built at the first call and then shared by the seeds and all inputs. `decltype` takes each
    // type from the member that holds the table, without an object of that class, so a member
    // whose type changes is followed here by itself. Keys must differ: of two equal ones, the map
    // would keep one and drop the other without a word.
    static const std::map<std::string, Loader> loaders = {
        {"Config/NewMapItem", Json<decltype(GameData::MapItems)>()},
        {"Config/equipNew", Csv<decltype(GameData::Equips)>('*')},
        {"Config/enchantattr", Csv<decltype(GameData::EnchantAttrs)>(',')},
        {"Config/heros", Json<decltype(GameData::Heros)>()},
        {"Config/npcs", Json<decltype(GameData::Npcs)>()},
        {"Config/elite", Json<decltype(GameData::Elites)>()},
        {"Config/boss", Json<decltype(GameData::Bosses)>()},
        {"Config/monsterattrcal", Csv<decltype(GameData::MonsterAttrCal)>(',')},
        {"Config/skills", Json<decltype(GameData::Skills)>()},
        {"Config/battleeffect", Csv<decltype(GameData::BattleEffects)>('*')},
        {"Config/states", Json<decltype(GameData::States)>()},
        {"Config/battles", Json<decltype(GameData::Battles)>()},
        {"Config/avaliablemaps", Json<decltype(GameData::AvailableMaps)>()},
        {"Config/needUnlock", Json<decltype(GameData::NeedUnlock)>()},
        {"Config/achievement", Csv<decltype(GameData::Achievements)>(',')},
        {"Config/faction", Csv<decltype(ConfigManager::FactionInfoDic)>('*')},
        {"Config/trialDiffInfo", Csv<decltype(ConfigManager::TrialDiffInfoDic)>(',')},
        {"Config/factionResource", Csv<decltype(ConfigManager::FactionUpGradeDic)>('*')},
        {"Config/innResource", Csv<decltype(ConfigManager::InnUpGradeDic)>('*')},
        {"Config/statueResource", Csv<decltype(ConfigManager::StatueUpGradeDic)>('*')},
        {"Config/awardCardInfo", Csv<decltype(ConfigManager::AwardCardsDic)>('*')},
        {"ClientConfig/cn/sceneInfos", Csv<decltype(ConfigManager::SceneDic)>('*')},
        {"Config/idolEffects", Json<decltype(ConfigManager::idolEffects)>()},
        {"Config/battleeFixed", Csv<decltype(ConfigManager::BattleFixedDic)>('*')},
        {"ClientConfig/cn/battleFixedInfo", Csv<decltype(ConfigManager::BattleFixedDesDic)>('*')},
        {"Config/destinyCardInfo", Csv<decltype(ConfigManager::DestinyCardInfoDic)>('*')},
        {"Config/destinyCardEventInfo", Csv<decltype(ConfigManager::DestinyCardEventInfoDic)>('*')},
        {"Config/destinyCardResultInfo", Csv<decltype(ConfigManager::DestinyCardResultInfoDic)>('*')},
        {"Config/byroadCardCfg", Json<decltype(ConfigManager::DestinyEventCardCfgDic)>()},
        {"Config/difficultyInfo", Csv<decltype(ConfigManager::DifficultyInfoDic)>('*')},
        {"Config/guideinfo", Csv<decltype(ConfigManager::GuideInfoDic)>('*')},
        {"Config/HardCoreSetting", Json<decltype(ConfigManager::HardCoreInfo)>()},
        {"ClientConfig/cn/guide", Csv<decltype(ClientConfig::guideData)>('*')},
        {"ClientConfig/cn/battleGuide", Csv<decltype(ClientConfig::battleGuideData)>(',')},
        {"ClientConfig/cn/gameTip", Csv<decltype(ClientConfig::gameTipDatas)>('*')},
        {"Config/task", Csv<decltype(ClientConfig::DicTaskData)>('*')},
        {"Config/stageTask", Csv<decltype(ClientConfig::DicStageTaskData)>('*')},
        {"ClientConfig/cn/galleryModel", Csv<decltype(ClientConfig::GalleryModelInfoDic)>(',')},
        {"ClientConfig/en/taskInfos", Csv<decltype(ClientConfig::TaskDescInfosDic)>('*')},
        {"Config/taskDialogue", Csv<decltype(ClientConfig::DicTaskDialogueDatas)>('*')},
        {"ClientConfig/en/models", Json<decltype(ClientConfig::modelRes)>()},
        {"ClientConfig/en/skillDesc", Json<decltype(ClientConfig::skillDesc)>()},
        {"ClientConfig/en/npcSkillDesc", Json<decltype(ClientConfig::npcSkillDesc)>()},
        {"ClientConfig/en/equipDesc", Json<decltype(ClientConfig::equipDesc)>()},
        {"ClientConfig/en/runeDesc", Json<decltype(ClientConfig::runeDesc)>()},
        {"ClientConfig/en/translation", Json<decltype(ClientConfig::translationTable)>()},
        {"ClientConfig/en/heros", Json<decltype(ClientConfig::heroDesc)>()},
        {"ClientConfig/en/boss", Json<decltype(ClientConfig::bossDesc)>()},
        {"ClientConfig/en/winCondDesc", Json<decltype(ClientConfig::winCondDesc)>()},
        {"ClientConfig/en/manualCfg", Json<decltype(ClientConfig::manualCfg)>()},
    };
    return loaders;
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        // Made without a folder, this store gives the shipped files, unlike the one that the
        // target fills by hand.
        const AssetStore shipped;
        for (const auto& [path, load] : Fuzz::Loaders()) {
            const auto text = shipped.Load(path);
            // A table without a shipped file gets no seed, but an input that names it is still
            // loaded.
            if (!text) continue;
            // Joined just as the target takes it apart: the asset, a line feed, then the text
            // unchanged.
            const std::string input = path + "\n" + *text;
            std::string name = path;
            // Works on a copy, so the input keeps its slashes: "Config/heros" is seeded under the
            // name "Config-heros". No key holds a dash of its own, so two names cannot fall
            // together.
            for (char& c : name) c = c == '/' ? '-' : c;
            // The view points into `input`, which lives until the end of this round of the loop.
            seed(name, {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    // A view on the fuzzer's bytes, which end with no zero; the size alone bounds them.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    // Without a line feed no table is named, and there is nothing to load.
    if (end == std::string_view::npos) return 0;
    // For "Config/heros\n[]" the line feed is at 12, so the path is the first 12 characters and
    // the table text is "[]". The copy is needed because the map looks up a `std::string`.
    const std::string path(input.substr(0, end));
    const auto loader = Fuzz::Loaders().find(path);
    // The name must match a key exactly; a trailing space or carriage return is enough to pass the
    // input over.
    if (loader == Fuzz::Loaders().end()) return 0;

    // The input is the only asset that is read.
    AssetStore assets{std::filesystem::path()};
    // Must come before the load, under the same path that the loader is given. If the line feed is
    // the last byte, `end + 1` equals the size and `substr` gives an empty text, so an empty table
    // is tried too. Later line feeds belong to the table, as the split is at the first.
    assets.Override(path, std::string(input.substr(end + 1)));
    try {
        // Nothing is checked afterwards, since the loader drops its table. What counts is that
        // reading ends normally or with a `std::exception`; anything else thrown escapes and stops
        // the run.
        loader->second(assets, path);
    } catch (const std::exception&) {
        // Broken data throws, naming the table.
    }
    return 0;
}
