/*
 * Keeps the hero for later reading and passes it to the card.
 */
#include "client/screens/codex/GalleryPagedLists.h"

#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "data/HeroInfo.h"

namespace Quorin {

void GalleryHeroCard::SetInfo(HeroInfoPtr value) {
    info = std::move(value);
    UIHeroOrEquipCard->SetElem(info);
}

} // namespace Quorin
