/*
 * Finds positions in the manual, a nested table that leads from a first-level title to
 * second-level titles and from there to lists of pages. Given one part of a position, the methods
 * fill in the rest, either by taking the first entry below it or by searching the table in order.
 * A title, page or instruction that is looked up and not found throws, while `GetManualTitleText`
 * falls back to the title itself.
 */
#include <algorithm>

#include "data/ClientConfig.h"

namespace Quorin {
namespace {

using Chapter = Table<std::vector<std::string>>;

const Chapter& ChapterOf(const std::string& l1Title) {
    if (const Chapter* chapter = ClientConfig::Instance().manualCfg.Find(l1Title)) return *chapter;
    throw std::runtime_error("do not find l1title " + l1Title);
}

template <class Range>
const auto& First(const Range& range, const std::string& name) {
    // An empty range has no first element to dereference, so the error names its parent instead.
    if (range.begin() == range.end()) throw std::runtime_error("nothing stands under " + name);
    return *range.begin();
}

} // namespace

std::string ClientConfig::GetManualTitleText(std::string_view title) {
    return Instance().manualTitle.GetOr(title, std::string(title));
}

ManualData ClientConfig::DefaultManualData() {
    // Sets the first-level title only; the next call derives the other two parts from it.
    ManualData position{.L1Title = First(Instance().manualCfg, "manualCfg").first};
    GetManualDataByL1Title(position);
    return position;
}

void ClientConfig::GetManualDataByL1Title(ManualData& position) {
    const Chapter* chapter = Instance().manualCfg.Find(position.L1Title);
    if (!chapter) throw std::runtime_error("do not find L1Title " + position.L1Title);
    const auto& [l2Title, pages] = First(*chapter, position.L1Title);
    position.L2Title = l2Title;
    position.Page = First(pages, l2Title);
}

void ClientConfig::GetManualDataByL2Title(ManualData& position) {
    for (const auto& [l1Title, chapter] : Instance().manualCfg) {
        // If two chapters share this title, the earlier in table order wins. The incoming
        // `L1Title` is overwritten and does not narrow the search.
        if (const auto* pages = chapter.Find(position.L2Title)) {
            position.L1Title = l1Title;
            position.Page = First(*pages, position.L2Title);
            return;
        }
    }
    throw std::runtime_error("do not find L2Title " + position.L2Title);
}

void ClientConfig::GetManualDataByPage(ManualData& position) {
    for (const auto& [l1Title, chapter] : Instance().manualCfg) {
        for (const auto& [l2Title, pages] : chapter) {
            // A page listed in several places resolves to the first, whatever titles the position
            // held.
            if (std::ranges::find(pages, position.Page) == pages.end()) continue;
            position.L1Title = l1Title;
            position.L2Title = l2Title;
            return;
        }
    }
    throw std::runtime_error("do not find page " + position.Page);
}

std::vector<std::string> ClientConfig::GetL1Titles() {
    return Instance().manualCfg.Keys();
}

std::vector<std::string> ClientConfig::GetL2Titles(const std::string& l1Title) {
    return ChapterOf(l1Title).Keys();
}

std::vector<std::string> ClientConfig::GetPages(const ManualData& position) {
    // Both titles must fit together: the second is looked up only within the chapter of the first.
    if (const auto* pages = ChapterOf(position.L1Title).Find(position.L2Title)) return *pages;
    throw std::runtime_error("do not find l2title " + position.L2Title);
}

std::string ClientConfig::GetInstruction2Page(const std::string& instruction) {
    if (const std::string* page = Instance().instructionCfg.Find(instruction)) return *page;
    throw std::runtime_error("unknown instruction " + instruction);
}

} // namespace Quorin
