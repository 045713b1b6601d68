/*
 * Builds the nodes for the rune row and the rune popup and binds them to the fields that the
 * widgets fill later. Rune pictures and padlocks start hidden until SetInfo decides on them. Both
 * layouts repeat one element per rune slot, and the order of the elements gives the slot numbers.
 */
#include <fmt/format.h>

#include "client/theme/Theme.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/text/RichText.h"
#include "data/HeroInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

Element Socket() {
    return Picture("UI/Widgets/RuneSocket").Fill(2);
}

Node& RuneSlotLayout(RuneSlot& view) {
    // The socket has its own picture, so an unlocked slot without a rune still shows as an empty
    // socket.
    const Element slot = Stack(Socket().Bind(view.SlotIcon), Picture().Fill().Contain().Hidden().Bind(view.RuneIcon),
                               Symbol("Lock", 30).Alpha(0.6f).Hidden().Bind(view.LockedIcon));
    return Pressable(slot.Size(64)).OnClick(view, &RuneSlot::Click);
}

Node& RuneRowLayout(RunePopupDetailsItem& view) {
    const Element lock = Symbol("Lock", 44).Blocking(TouchSize).With<RuneSlotLocked>().Hidden().Bind(view.LockImg);
    const Element icon = Stack(Socket(), Picture().Fill().Contain().Hidden().Bind(view.RuneImg), lock).Size(96);
    const Element texts = Column(Title().FontSize(30).Bind(view.Title), RichText().Bind(view.Desc));
    const Element cost = Column(Caption({}, TextSize::Title).Bind(view.Cost), Note("RunePoints"));
    const Element row = Tile(Row(icon, texts.AlignX(Alignment::Start).Grow(), cost.Width(96)).Gap(20));
    row.Width(960).MinHeight(140).Add(Rim().Hidden().Bind(view.EquippedMark));
    return Pressable(row).OnClick(view, &RunePopupDetailsItem::ClickRune);
}

} // namespace

Node& RuneIconsLayout(RuneIcons& view) {
    const auto slot = [](int index) {
        return Build(RuneSlotLayout).Edit<RuneSlot>([index](RuneSlot& made) {
            // The picture depends on the position alone, so it is set once here: slot 0 gets
            // Rune1. RuneSlot::SetInfo merely shows or hides it.
            made.RuneIcon->SetSprite(fmt::format("UI/TeamInfo/Rune/Rune{}", index + 1));
        });
    };
    return Row(Repeat(HeroInfo::RuneSlots, slot)).BindAll(view.Slots);
}

Node& RunePopupLayout(RunePopup& view) {
    // The rows carry no index yet; RunePopup::OnCreate numbers them by their order in RuneDetails.
    const Element rows = Column(Repeat(HeroInfo::RuneSlots, [](int) { return Build(RuneRowLayout); }));
    const Element dialog = Dialog(Ribbon("Runes"), rows.Gap(12).BindAll(view.RuneDetails));
    // The dimmed background doubles as BgBtn, so a click beside the dialog closes the popup.
    return Screen(Solid(Palette::Dim).Fill().Clickable().Bind(view.BgBtn),
                  PopIn(dialog.Add(CloseButton().Bind(view.CloseBtn))).At(Anchor::Center));
}

} // namespace Quorin
