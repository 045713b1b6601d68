/*
 * Builds the codex screen: backdrop, title picture, back button, and a book made of a tab row
 * above one panel. The panes for all tabs are made at once, hidden and centred on the same spot in
 * that panel, and listed in UIGalleryContents in the order of the AddPane calls.
 */
#include "client/screens/codex/UIGallery.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float TitleHeight = 116;

/// Gives a pane its tab, and the room beneath the tabs. Call it for the tabs in their order.
void AddPane(UIGallery& view, const Element& panes, Element pane, GalleryContentMode mode, UIGalleryContent*& field) {
    pane.Get<UIGalleryContent>().SetContentMode(mode);
    // Bind writes the pane's pointer into the view's field, so it must come before the push_back,
    // which copies that pointer. The other way round, the list would get the field's old value.
    pane.At(Anchor::Center).Hidden().Bind(field);
    view.UIGalleryContents.push_back(field);
    panes.Add(pane);
}

} // namespace

Node& UIGalleryLayout(UIGallery& view) {
    using enum GalleryContentMode;
    // AddPane appends, so without this a second build of the same view would keep the old panes in
    // front of the new.
    view.UIGalleryContents.clear();
    const Element panes = Box().Size(UIGalleryContent::PaneWidth, UIGalleryContent::PaneHeight);
    AddPane(view, panes, GalleryPanes::Hero(), L1TitleHero, view.UIGalleryHero);
    AddPane(view, panes, GalleryPanes::Equip(), L1TitleEquip, view.UIGalleryEquip);
    AddPane(view, panes, GalleryPanes::Monster(false), L1TitleMonster, view.UIGalleryMonster);
    AddPane(view, panes, GalleryPanes::Monster(true), L1TitleBoss, view.UIGalleryBoss);
    AddPane(view, panes, GalleryPanes::Manager(), L1TitleManager, view.UIGalleryManager);
    AddPane(view, panes, GalleryPanes::Enchant(), L1TitleEnchant, view.UIGalleryEnchant);
    AddPane(view, panes, GalleryPanes::Passive(), L1TitlePassive, view.UIGalleryPassive);
    const Element book =
        Column(Row().Gap(4).Padding({24, 0, 24, 0}).Height(84).AlignX(Alignment::Start).Bind(view.L1TitleBtnTrans),
               Panel(panes).Padding(24))
            .AlignX(Alignment::Start);
    return Screen(Backdrop("UI/Gallery/Backdrop"),
                  Picture().Size(520, TitleHeight).At(Anchor::Top).PassThrough().Bind(view.GalleryTitle),
                  RoundButton("Back").At(Anchor::TopLeft, {ScreenMargin, -14}).Bind(view.ReturnBtn),
                  book.At(Anchor::Bottom, {0, ScreenMargin}));
}

} // namespace Quorin
