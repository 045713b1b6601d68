#pragma once

#include "client/screens/codex/UIGalleryEnchant.h"
#include "client/widgets/paging/PageableContent.h"

namespace Quorin {

class UIHeroOrEquipCard;

/// A hero's large card, for lists that page through heroes.
class GalleryHeroCard final : public UIContent {
public:
    /// Of the card as a page holds it.
    static constexpr float Scale = 0.75f;

    Quorin::UIHeroOrEquipCard* UIHeroOrEquipCard = nullptr;

    const HeroInfoPtr& Info() const { return info; }
    /// Shows the hero on the card.
    void SetInfo(HeroInfoPtr value);

private:
    HeroInfoPtr info;
};

/// Enchantment lines, eight to a page.
class GEAPageableContent final : public PageableContent<GalleryEnchantAttrUnit> {
public:
    GEAPageableContent() : PageableContent(1, 8) {}
};

/// Hero cards, two rows of seven to a page.
class GHCPageableContent final : public PageableContent<GalleryHeroCard> {
public:
    GHCPageableContent() : PageableContent(7, 2) {}
};

Node& GalleryHeroCardLayout(GalleryHeroCard& view);
Node& GEAPageableContentLayout(GEAPageableContent& view);
Node& GHCPageableContentLayout(GHCPageableContent& view);

} // namespace Quorin
