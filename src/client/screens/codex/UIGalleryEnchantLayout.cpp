#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryEnchant.h"
#include "client/theme/Theme.h"
#include "client/widgets/text/RichText.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float KindsWidth = 340, Gap = 40;
constexpr float ListWidth = UIGalleryContent::PaneWidth - KindsWidth - Gap;

} // namespace

Node& GalleryEnchantAttrUnitLayout(GalleryEnchantAttrUnit& view) {
    return Tile(RichText().Width(ListWidth - 100).Bind(view.Text)).Padding({28, 14}).Width(ListWidth - 40);
}

Node& UIGalleryEnchantLayout(UIGalleryEnchant& view) {
    const Element kinds = Build(L2TitleBtnListLayout).Width(KindsWidth).AlignSelf(Alignment::Start);
    const Element lines = Column().Gap(10).Padding({0, 4, 20, 4}).AlignX(Alignment::Start).Bind(view.ListTrans);
    const Element list = Column(Heading().Colored(Palette::Gold).Bind(view.Title), ScrollList(lines).Grow())
                             .Gap(16)
                             .AlignX(Alignment::Start)
                             .Size(ListWidth, UIGalleryContent::PaneHeight);
    return Row(kinds.Bind(view.L2TitleBtnList), list)
        .Gap(Gap)
        .Size(UIGalleryContent::PaneWidth, UIGalleryContent::PaneHeight);
}

Ui::Element GalleryPanes::Enchant() {
    return Build(UIGalleryEnchantLayout);
}

} // namespace Quorin
