#pragma once

#include "battle/records/Equip.h"
#include "client/widgets/Widget.h"
#include "data/HeroInfo.h"

// The order in which lists show each kind of element.
namespace Quorin {

inline void SortElems(std::vector<HeroInfoPtr>& heroes) {
    HeroInfoExt::SortHeroInfo(heroes);
}

inline void SortElems(std::vector<EquipPtr>& equips) {
    EquipExt::SortEquip(equips);
}

/// Only equipment has an order here.
inline void SortElems(std::vector<TrialElemPtr>& elems) {
    std::vector<EquipPtr> equips;
    for (const TrialElemPtr& elem : elems) {
        if (!equips.emplace_back(std::dynamic_pointer_cast<Equip>(elem)))
            throw std::invalid_argument("a list of run elements can only sort equipment");
    }
    SortElems(equips);
    elems.assign(equips.begin(), equips.end());
}

} // namespace Quorin
