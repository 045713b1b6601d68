#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/codex/UIGalleryManager.h"
#include "client/theme/Theme.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr int Columns = 4;
constexpr float CardGap = 22;
/// Room for the chosen card to grow into.
constexpr float GridPadding = 26;

} // namespace

Node& UIGalleryManagerLayout(UIGalleryManager& view) {
    const Element grid = Grid(Columns).Gap(CardGap).Padding(GridPadding).Bind(view.CardList);
    const float width = Columns * CardSize.x * GalleryManagerCard::Scale + (Columns - 1) * CardGap + 2 * GridPadding;
    const Element roster = Well(ScrollList(grid.MinWidth(width)).Height(UIGalleryContent::PaneHeight - 40)).Padding(12);
    const Element details = Build(AwardCardInfoLayout).Bind(view.AwardCardInfo);
    return Row(roster, details.AlignSelf(Alignment::Start).Offset({0, -40}))
        .Gap(64)
        .Size(UIGalleryContent::PaneWidth, UIGalleryContent::PaneHeight);
}

Ui::Element GalleryPanes::Manager() {
    return Build(UIGalleryManagerLayout);
}

} // namespace Quorin
