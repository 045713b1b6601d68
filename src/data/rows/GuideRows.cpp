/*
 * Picks the Chinese or English text of guide and tip rows through ClientConfig and splits their
 * list cells, parsing again on each call.
 */
#include "data/rows/GuideRows.h"

#include "data/ClientConfig.h"
#include "data/reader/Cells.h"

namespace Quorin {

const std::string& GuideInfo::content() const {
    return ClientConfig::Localized(content_cn, content_en);
}

std::vector<std::string> GuideInfo::UIStates() const {
    return Cells::List(uistate);
}

std::vector<std::string> GuideInfo::FuncOnStarts() const {
    return Cells::List(funconstart);
}

std::vector<std::string> GuideInfo::FuncOnEnds() const {
    return Cells::List(funconend);
}

const std::string& GuideData::ContentCurrent() const {
    return ClientConfig::Localized(ContentCN, ContentEN);
}

std::vector<std::string> BattleGuideData::Heros() const {
    return Cells::Split(heros, '&');
}

std::string GameTipData::ContentCurrent() const {
    // The cell spells a line break as a backslash and an n, so the result is a new string, not a
    // reference to the cell.
    return Cells::Replace(ClientConfig::Localized(ContentCN, ContentEN), "\\n", "\n");
}

} // namespace Quorin
