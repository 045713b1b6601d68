/*
 * Reads task rewards, objectives, stage levels, description pages and dialogue from their cells.
 * Objectives are parsed from JSON once and kept in the row, while the other getters work from the
 * cells on each call.
 */
#include "data/rows/TaskRows.h"

#include <charconv>

#include "data/ClientConfig.h"
#include "data/reader/Cells.h"
#include "data/reader/JsonReader.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

TaskReward ParseReward(const std::string& cell) {
    const auto pieces = Cells::Split(cell, '&');
    // The part after '&' is the number: "x&5" gives x with 5, and "x" alone gives x with -1.
    return {pieces[0], pieces.size() > 1 ? Cells::Int(pieces[1]) : -1};
}

} // namespace

TaskReward TaskData::GetReward() const {
    return ParseReward(Reward);
}

const Table<std::vector<int>>& TaskData::DicTaskObj() const {
    // Later changes to TaskObjID have no effect once this is filled.
    if (objectives) return *objectives;
    try {
        objectives = JsonReader::Parse<Table<std::vector<int>>>(TaskObjID);
    } catch (const std::exception& error) {
        Log::Info(TaskObjID + error.what());
        // Keeps an empty table after a failed parse, so the error is logged once and not on each
        // call.
        objectives.emplace();
    }
    return *objectives;
}

TaskReward StageTask::GetReward() const {
    return ParseReward(Reward);
}

int StageTask::GetUnlockMapLevel() const {
    std::string_view digits = Cells::Trim(UnlockMapLevel);
    // from_chars takes no 0x prefix, even in base 16. "0x1F" and "1F" both give 31.
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Checking the end rejects trailing characters such as "1G"; an empty cell or a number too
    // large for int fails too.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw std::runtime_error(fmt::format("UnlockMapLevel of stage {} is not hexadecimal", TaskID));
    }
    return value;
}

int StageTask::DiffToTaskLevel(int difficulty) {
    for (const auto& [id, stage] : ClientConfig::Instance().DicStageTaskData) {
        // The first match in table order wins, and 0 means none. An unreadable level in a row
        // visited before the match throws.
        if (stage.GetUnlockMapLevel() == difficulty) return stage.TaskLevel;
    }
    return 0;
}

std::vector<std::string> TaskDescInfo::GetPageInfos() const {
    std::vector<std::string> pages{Page1, Page2, Page3, Page4, Page5};
    // Blank pages are removed and later ones move up, so an index need not match the column's
    // number.
    std::erase(pages, "");
    return pages;
}

const std::string& TaskDialogueData::Content() const {
    return ClientConfig::Localized(ContentCN, ContentEN);
}

} // namespace Quorin
