/*
 * Tells heroes and equipment apart by trying one cast after the other; an empty pointer fails both
 * casts and ends in the exception.
 */
#include "client/widgets/cards/ShopCards.h"

#include "battle/records/Equip.h"
#include "data/HeroInfo.h"

namespace Quorin {

std::string HeroOrEquipShopCard::ElemID() const {
    if (const auto* hero = dynamic_cast<const HeroInfo*>(GetElem().get())) return hero->ID;
    if (const auto* equip = dynamic_cast<const Equip*>(GetElem().get())) return equip->ID;
    throw std::logic_error("the shop card holds neither a hero nor equipment");
}

} // namespace Quorin
