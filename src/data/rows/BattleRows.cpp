/*
 * Strips the opening and closing t marks from battle effect descriptions in both languages, and
 * defines the boss row's destructor where the type is complete.
 */
#include "data/rows/BattleRows.h"

#include "data/reader/Cells.h"

namespace Quorin {
namespace {

std::string WithoutTermMarks(const std::string& text) {
    return Cells::Replace(Cells::Replace(text, "<t>", ""), "</t>", "");
}

} // namespace

BossOrPartConfig::~BossOrPartConfig() = default;

std::string BattleEffectInfo::puredesc() const {
    return WithoutTermMarks(desc);
}

std::string BattleEffectInfo::puredesc_en() const {
    return WithoutTermMarks(desc_en);
}

} // namespace Quorin
