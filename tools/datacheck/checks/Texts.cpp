// Every text exists in both languages, with the same placeholders and with marks that the text widget understands.

#include <algorithm>

#include "data/reader/Fields.h"
#include "data/reader/Json.h"
#include "datacheck/Checker.h"

namespace Quorin {
namespace {

/// What stands between each `open` and the next `close`; an unclosed span runs to the end.
std::vector<std::string> Spans(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> spans;
    // Yields one span for each occurrence of `open`, so the size of the result is also a count.
    // The search resumes just after `open`, not after `close`: "{a{b}" gives "a{b" and "b". `open`
    // must not be empty, or it would be found at the same place forever.
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        // Without a `close`, find returns npos and substr cuts the huge length at the end of the
        // text: "{a} {b" gives "a" and "b".
        spans.push_back(text.substr(at, text.find(close, at) - at));
    }
    return spans;
}

// A set, so that a translation may reorder or repeat placeholders: "{0} hits {1}" and "{1}, {0},
// {0}" both give 0 and 1.
std::set<std::string> Placeholders(const std::string& text) {
    const auto spans = Spans(text, "{", "}");
    return {spans.begin(), spans.end()};
}

bool IsAscii(const std::string& text) {
    // Bytes are taken as unsigned, because where char is signed the bytes of Chinese characters
    // are negative and would pass as below 0x80. An empty text counts as ASCII.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

void CheckMarks(const Row& row, const std::string& text, const ClientConfig& language) {
    for (const std::string tag : {"t", "atk", "pow", "chaos"}) {
        const std::string open = "<" + tag + ">";
        const std::string close = "</" + tag + ">";
        // With the arguments swapped, Spans counts closing tags instead of opening ones:
        // "<t>a</t><t>b" gives 2 and 1. Only the counts are compared, not the order of the tags.
        row.Expect(Spans(text, open, close).size() == Spans(text, close, open).size(), open + " is not balanced");
    }
    for (const std::string& term : Spans(text, "<t>", "</t>")) {
        // A marked term passes if it contains a glossary key, so "<t>burning</t>" is covered by
        // the key "burn", but "<t>burn</t>" is not covered by "burning".
        const auto explains = [&](const auto& entry) { return term.find(entry.first) != std::string::npos; };
        row.Expect(std::ranges::any_of(language.terms, explains), "\"" + term + "\" is not in terms");
    }
}

/// One text in both languages. They share a row in a CSV table, and lie in two files otherwise.
struct Bilingual {
    const Checker& check;
    Row chineseRow;
    Row englishRow;

    void Compare(const std::string& name, const std::string& chinese, const std::string& english) const {
        // A text that is empty in both languages passes. If just one is empty, the problem goes to
        // the row of the language that lacks it.
        chineseRow.Expect(!chinese.empty() || english.empty(), name + " is missing in Chinese");
        englishRow.Expect(!english.empty() || chinese.empty(), name + " is missing in English");
        // Placeholders are compared only when both texts exist, so a missing translation is not
        // reported a second time.
        if (!chinese.empty() && !english.empty()) {
            englishRow.Expect(Placeholders(chinese) == Placeholders(english),
                              name + " has other placeholders in Chinese");
        }
        // Each text is held against the glossary of its own language.
        CheckMarks(chineseRow, chinese, check.Chinese);
        CheckMarks(englishRow, english, check.English);
    }
};

/// Collects the strings below `json` under their paths, such as ".Subs.Tail.Name".
void Flatten(const Json& json, const std::string& path, Table<std::string>& texts) {
    // Member names and array indexes extend the path, so two files can be compared path by path:
    // under "text", the Name of the second entry in a list Subs becomes "text.Subs[1].Name".
    // Numbers, booleans and nulls are dropped.
    if (const auto* members = std::get_if<Json::Object>(&json.Value)) {
        for (const auto& [name, member] : *members) Flatten(member, path + "." + name, texts);
    } else if (const auto* items = std::get_if<Json::Array>(&json.Value)) {
        for (std::size_t i = 0; i < items->size(); ++i) Flatten((*items)[i], fmt::format("{}[{}]", path, i), texts);
    } else if (json.IsString()) {
        texts.Set(path, json.AsString());
    }
}

Table<Table<std::string>> TextsByRow(const AssetStore& assets, const std::string& path) {
    Table<Table<std::string>> rows;
    // Kept in a local variable so that the parsed document outlives the loop over its members.
    // value() throws if there is nothing to parse.
    const Json json = Json::Parse(assets.Load(path).value());
    for (const auto& [key, entry] : json.AsObject()) Flatten(entry, "text", rows[key]);
    return rows;
}

// The union of the keys, each once, so that an entry found in only one language is visited too.
template <class AnyTable>
std::set<std::string> KeysOfBoth(const AnyTable& a, const AnyTable& b) {
    std::set<std::string> keys;
    for (const auto& entry : a) keys.insert(entry.first);
    for (const auto& entry : b) keys.insert(entry.first);
    return keys;
}

void CompareFolders(const Checker& check, const std::string& name) {
    const std::string chinesePath = "ClientConfig/cn/" + name;
    const std::string englishPath = "ClientConfig/en/" + name;
    // Not const, because the loop below adds rows for keys that one language lacks. It walks a
    // separate set of keys, which those additions cannot disturb.
    auto chinese = TextsByRow(check.Data.Assets, chinesePath);
    auto english = TextsByRow(check.Data.Assets, englishPath);
    for (const std::string& key : KeysOfBoth(chinese, english)) {
        // A key that is itself Chinese is its own Chinese text.
        if (!IsAscii(key) && !chinese.Contains(key)) chinese[key].Set("text", key);

        const Bilingual texts{check, check.At(chinesePath, key), check.At(englishPath, key)};
        for (const std::string& path : KeysOfBoth(chinese[key], english[key])) {
            // A path missing on one side becomes an empty text, which Compare then reports as
            // missing in that language.
            texts.Compare(path, chinese[key].GetOr(path, ""), english[key].GetOr(path, ""));
        }
    }
}

template <class Record>
std::string TextIn(const Record& record, std::string_view column) {
    std::string text;
    WithField(record, column, [&]<class Field>(const Field& field) {
        // The lambda is compiled for fields of different types, and the assignment is valid only
        // for strings, hence `if constexpr`. A field of another type leaves the text empty.
        if constexpr (std::is_same_v<Field, std::string>) text = field;
    });
    return text;
}

/// Pairs of a Chinese and an English column. Every row needs the first pair.
using Columns = std::vector<std::pair<std::string, std::string>>;

template <class AnyTable>
void CompareColumns(const Checker& check, const std::string& path, const AnyTable& table, const Columns& columns) {
    check.ForEach(path, table, [&](const Row& row, const auto& record) {
        // Together with Compare this makes both halves of the first pair mandatory: Chinese is
        // required here, and English wherever Chinese exists. Later pairs may be empty in both
        // languages. `columns` must hold at least one pair.
        row.Expect(!TextIn(record, columns[0].first).empty(), columns[0].first + " is empty");
        for (const auto& [chinese, english] : columns) {
            Bilingual{check, row, row}.Compare(chinese + "/" + english, TextIn(record, chinese),
                                               TextIn(record, english));
        }
    });
}

void CompareBilingualTables(const Checker& check) {
    const GameData& data = check.Data;
    const ConfigManager& config = data.Config;
    // One language's config is enough here, since these tables carry both languages in their
    // columns.
    const ClientConfig& client = check.Chinese;
    // Columns is spelled out as a parameter type so that the braced lists below can convert to it;
    // a deduced type would not accept them.
    const auto compare = [&](const std::string& path, const auto& table, const Columns& columns) {
        CompareColumns(check, path, table, columns);
    };
    compare("Config/achievement", data.Achievements, {{"NameCN", "NameEN"}, {"DescCN", "DescEN"}});
    compare("Config/battleeffect", data.BattleEffects, {{"name", "name_en"}, {"desc", "desc_en"}});
    compare("Config/enchantattr", data.EnchantAttrs, {{"Name_cn", "Name_en"}});
    compare("Config/faction", config.FactionInfoDic,
            {{"name_cn", "name_en"}, {"desc_cn", "desc_en"}, {"desc_enchant_cn", "desc_enchant_en"}});
    compare("Config/awardCardInfo", config.AwardCardsDic,
            {{"titlecn", "titleen"}, {"funccn", "funcen"}, {"desccn", "descen"}});
    compare("Config/destinyCardInfo", config.DestinyCardInfoDic, {{"titlecn", "titleen"}, {"desccn", "descen"}});
    compare("Config/destinyCardEventInfo", config.DestinyCardEventInfoDic,
            {{"titlecn", "titleen"}, {"desccn", "descen"}, {"invalidcn", "invaliden"}});
    compare("Config/destinyCardResultInfo", config.DestinyCardResultInfoDic,
            {{"titlecn", "titleen"}, {"desccn", "descen"}, {"tipcn", "tipen"}});
    compare("Config/difficultyInfo", config.DifficultyInfoDic,
            {{"Titlecn", "Titleen"}, {"Desccn", "Descen"}, {"Summarycn", "Summaryen"}});
    compare("Config/stageTask", client.DicStageTaskData, {{"TaskNameCN", "TaskNameEN"}});
    compare("Config/taskDialogue", client.DicTaskDialogueDatas, {{"ContentCN", "ContentEN"}, {"NPCCN", "NPCEN"}});
    compare("ClientConfig/cn/sceneInfos", config.SceneDic, {{"TitleCN", "TitleEN"}, {"DetailDescCN", "DetailDescEN"}});
    compare("ClientConfig/cn/battleFixedInfo", config.BattleFixedDesDic, {{"nameCN", "nameEN"}, {"desCN", "desEn"}});
    compare("ClientConfig/cn/gameTip", client.gameTipDatas, {{"ContentCN", "ContentEN"}});

    // Only some steps of the tutorial speak.
    check.ForEach("Config/guideinfo", config.GuideInfoDic, [&](const Row& row, const GuideInfo& step) {
        Bilingual{check, row, row}.Compare("content", step.content_cn, step.content_en);
        Bilingual{check, row, row}.Compare("name", step.name_cn, step.name_en);
    });
    check.ForEach("Config/task", client.DicTaskData, [&](const Row& row, const TaskData& task) {
        // The text is looked up by TaskID, not by the key of the row.
        check.HasText(row, task.TaskID, &ClientConfig::TaskDescInfosDic, "taskInfos");
    });
}

// A term must not contain one that stands above it. With "burn" above "burning", the row "burning"
// is reported; with "burning" first, both pass, as "burn" does not contain "burning".
void CheckGlossary(const Checker& check, const std::string& folder, const ClientConfig& language) {
    std::vector<std::string> above;
    check.ForEach(folder + "terms", language.terms, [&](const Row& row, const std::string&) {
        for (const std::string& term : above) {
            row.Expect(row.Key.find(term) == std::string::npos, "must stand above \"" + term + "\", which hides it");
        }
        // Added only after the comparison, or every term would be found to contain itself.
        above.push_back(row.Key);
    });
}

} // namespace

void CheckTexts(Checker& check) {
    for (const char* name :
         {"heros", "npcs", "boss", "itemDesc", "skillDesc", "npcSkillDesc", "buffDesc", "runeDesc", "equipDesc",
          "equipFuncDesc", "enchantAttrsDesc", "idolDesc", "winCondDesc", "translation", "manualTitle"}) {
        // No Try surrounds this call, so a file that cannot be read ends the whole run through the
        // handler in main.
        CompareFolders(check, name);
    }
    CompareBilingualTables(check);
    // std::cref keeps bind_front from copying the Checker. The folder and the language are
    // supplied for each call.
    check.ForEachLanguage(std::bind_front(CheckGlossary, std::cref(check)));
}

} // namespace Quorin
