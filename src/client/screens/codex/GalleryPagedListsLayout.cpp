#include "client/screens/codex/GalleryPagedLists.h"
#include "client/theme/Theme.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"

namespace Quorin {

using namespace Ui;

namespace {

// The items above their page control. The list keeps at least the place of a full page, so that the control stays
// put while the pages are turned.
template <class Content>
Node& Paged(Content& view, Element list, float pageHeight) {
    return Column(list.MinHeight(pageHeight).Bind(view.ListTransform),
                  Build(PageUpAndDownLayout).Bind(view.PageUpAndDown))
        .Gap(16);
}

} // namespace

Node& GalleryHeroCardLayout(GalleryHeroCard& view) {
    return Box(Build(UIHeroOrEquipCardLayout)
                   .Scale(GalleryHeroCard::Scale)
                   .At(Anchor::Center)
                   .Bind(view.UIHeroOrEquipCard))
        .Size(CardSize.x * GalleryHeroCard::Scale, CardSize.y * GalleryHeroCard::Scale);
}

Node& GEAPageableContentLayout(GEAPageableContent& view) {
    // Most lines take one line of text.
    constexpr float LineGap = 10, LineHeight = 56;
    return Paged(view, Column().Gap(LineGap).AlignX(Alignment::Start).AlignY(Alignment::Start),
                 view.YGrid * (LineHeight + LineGap));
}

Node& GHCPageableContentLayout(GHCPageableContent& view) {
    constexpr float CardGap = 16;
    return Paged(view, Grid(view.XGrid).Gap(CardGap), view.YGrid * (CardSize.y * GalleryHeroCard::Scale + CardGap));
}

} // namespace Quorin
