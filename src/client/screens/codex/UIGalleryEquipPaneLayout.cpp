/*
 * Lays out the equipment pane: title buttons and weapon tree switches down the left, and on the
 * right one area shared by the trees, the trinket list and the details of a single item. Building
 * it also fills the pointers in the view, through which its code later shows and hides these
 * parts.
 */
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryEquip.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/theme/Theme.h"
#include "client/widgets/equipment/EquipInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float SideWidth = 340, Gap = 24;

} // namespace

Node& UIGalleryEquipLayout(UIGalleryEquip& view) {
    // The side column, the gap and the content add up to PaneWidth, so the content gets what 340 +
    // 24 = 364 leaves over.
    constexpr float height = UIGalleryContent::PaneHeight, width = UIGalleryContent::PaneWidth - SideWidth - Gap;
    const Element side = Column(Build(L2TitleBtnListLayout).Bind(view.L2TitleBtnList), Space(24),
                                WeaponTreeSwitches(view.WeaponBtns, view.WeaponBtnsSel, view.WeaponTree1Btn,
                                                   view.WeaponTree2Btn, view.Weapon1Selected, view.Weapon2Selected))
                             .AlignY(Alignment::Start)
                             .Size(SideWidth, height);
    const Element trees = Stack(Build(WeaponTree1Layout).Hidden().Bind(view.WeaponTree1),
                                Build(WeaponTree2Layout).Hidden().Bind(view.WeaponTree2),
                                Build(ArmorTreeLayout).Hidden().Bind(view.ArmorTree),
                                Build(PotionTreeLayout).Hidden().Bind(view.PotionTree));
    const Element details = Row(Build(EquipInfoLayout).Bind(view.EquipInfo),
                                SecondaryButton("EquipBackToTree").Bind(view.CloseEquipInfoBtn))
                                .Gap(40);
    // The three views lie on the same spot and start hidden, as do the four trees inside the
    // first. To see a tree, both EquipTree_Scroll and the tree itself must be shown.
    const Element content = Stack(trees.Hidden().Bind(view.EquipTree_Scroll),
                                  Build(UIGalleryTrinketListLayout).Hidden().Bind(view.UIGalleryTrinketList),
                                  details.Hidden().Bind(view.EquipInfoObj))
                                .Size(width, height);
    return Row(side, content).Gap(Gap).Size(UIGalleryContent::PaneWidth, height);
}

} // namespace Quorin
