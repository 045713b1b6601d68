#include "client/screens/codex/UIGalleryPassive.h"
#include "client/theme/Theme.h"
#include "client/widgets/text/RichText.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float IconSide = 96;
constexpr float LineWidth = UIGalleryContent::PaneWidth - 60;

} // namespace

Node& GalleryPassiveUnitLayout(GalleryPassiveUnit& view) {
    const Element icon = Frame(IconSide + 16, Tone::Purple).Add(Picture().Size(IconSide).Contain().Bind(view.Icon));
    const Element texts =
        Column(Heading().Bind(view.Name), RichText().Width(LineWidth - IconSide - 120).Bind(view.Desc))
            .Gap(6)
            .AlignX(Alignment::Start);
    return Tile(Row(icon, texts).Gap(28).AlignX(Alignment::Start)).Padding({24, 14}).Width(LineWidth);
}

Node& UIGalleryPassiveLayout(UIGalleryPassive& view) {
    const Element lines = Column().Gap(10).Padding({0, 4, 20, 4}).Bind(view.ListTrans);
    return ScrollList(lines).Size(UIGalleryContent::PaneWidth, UIGalleryContent::PaneHeight);
}

Ui::Element GalleryPanes::Passive() {
    return Build(UIGalleryPassiveLayout);
}

} // namespace Quorin
