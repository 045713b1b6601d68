/*
 * Reads the hero lists and upgrade costs of the home base from their text cells. Costs that depend
 * on a faction or a statue are found by parsing the given name into an enum and choosing the
 * matching column. Nothing is kept between calls.
 */
#include "data/rows/HomeBaseRows.h"

#include "data/Enums.h"
#include "data/reader/Cells.h"
#include "framework/Log.h"

namespace Quorin {

std::vector<std::string> FactionInfo::OriginalHeros() const {
    return Cells::List(heros);
}

std::vector<std::string> FactionInfo::LockedHeros() const {
    return Cells::List(locked_heros);
}

std::vector<std::string> FactionInfo::GetAllHeros() const {
    auto all = OriginalHeros();
    // The original heroes come first and the locked ones follow in cell order; duplicates are not
    // removed. Moving is fine here because LockedHeros returns a fresh list.
    for (std::string& hero : LockedHeros()) all.push_back(std::move(hero));
    return all;
}

std::vector<int> FactionUpGrageInfo::Auland() const {
    return Cells::IntList(auland);
}

std::vector<int> FactionUpGrageInfo::AncientCouncil() const {
    return Cells::IntList(ancientCouncil);
}

std::vector<int> FactionUpGrageInfo::Chantigard() const {
    return Cells::IntList(chantigard);
}

std::vector<int> FactionUpGrageInfo::GuardiansOfNature() const {
    return Cells::IntList(guardiansOfNature);
}

std::vector<int> FactionUpGrageInfo::RavenEye() const {
    return Cells::IntList(ravenEye);
}

std::vector<int> FactionUpGrageInfo::GetFactionComsume(const std::string& faction) const {
    // A new faction needs an enum entry, a column and a case here; without the case its cost comes
    // out empty.
    switch (ParseEnum<FactionEnum>(faction)) {
        case FactionEnum::Auland: return Auland();
        case FactionEnum::Chantigard: return Chantigard();
        case FactionEnum::GuardiansOfNature: return GuardiansOfNature();
        case FactionEnum::AncientCouncil: return AncientCouncil();
        case FactionEnum::RavenEye: return RavenEye();
    }
    // An empty list means that no column matched, so check the size before reading an amount from
    // it.
    return {};
}

std::vector<int> InnUpGradeInfo::ConsumeMoney() const {
    return Cells::IntList(resources);
}

std::vector<int> StatueUpGradeInfo::GetStatueRes(const std::string& statue) const {
    switch (ParseEnum<StatueEnum>(statue)) {
        case StatueEnum::ATK: return Cells::IntList(ATK);
        case StatueEnum::Coin: return Cells::IntList(Coin);
        case StatueEnum::ES: return Cells::IntList(ES);
        case StatueEnum::EN: return Cells::IntList(EN);
        case StatueEnum::PT: return Cells::IntList(PT);
    }
    // Logs that the statue does not exist, then returns an empty list instead of throwing, so the
    // caller carries on without a cost.
    Log::Error("神像" + statue + "不存在");
    return {};
}

std::vector<int> AwardCardInfo::ConsumeMoney() const {
    return Cells::IntList(consumeMoney);
}

} // namespace Quorin
