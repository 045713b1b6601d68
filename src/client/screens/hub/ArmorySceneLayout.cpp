/*
 * Builds the armory's element tree and binds its parts to the pointers of the view, which fills
 * and switches them later. A side column carries the tabs and the weapon tree switches. Beside it,
 * the trees, the trinket list and the details of one piece share a single area as a stack. All
 * three begin hidden, so nothing appears in that area until the scene shows one of them.
 */
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/screens/hub/ArmoryScene.h"
#include "client/theme/Theme.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/controls/SelectFrame.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

namespace {

// Side column, gap and content come to 340 + 24 + 1456 = 1820 across, before the panel's own
// padding. Widening one means narrowing another if the panel is to keep its width.
constexpr float TitlesWidth = 340, ContentWidth = 1456, ContentHeight = 840;
constexpr float SideWidth = 560;

// Each tree is hidden by itself, and the caller hides the stack around them as well. A tree is
// therefore seen only when both it and ScrollRect_Tree are active.
Element Trees(ArmoryScene& view) {
    return Stack(Build(WeaponTree1Layout).Hidden().Bind(view.WeaponTree1),
                 Build(WeaponTree2Layout).Hidden().Bind(view.WeaponTree2),
                 Build(ArmorTreeLayout).Hidden().Bind(view.ArmorTree),
                 Build(PotionTreeLayout).Hidden().Bind(view.PotionTree));
}

/// Beside the piece: its price while it is locked, and the default switches once it is the player's.
Element Choices(ArmoryScene& view) {
    const auto frame = [](const char* label) {
        const Element made = Build(SelectFrameLayout);
        made.Get<SelectFrame>().Label->SetPhrase(label);
        return made.Hidden();
    };
    // This order gives the indexes of weaponSelects: ArmoryDefault is 0, and the trinket switches
    // are 1 and 2. Reordering the column would make the indexes stand for other slots.
    const Element frames = Column(frame("ArmoryDefault"), frame("ArmoryTrinket1"), frame("ArmoryTrinket2"))
                               .Gap(18)
                               .AlignX(Alignment::Start)
                               .BindAll(view.weaponSelects);
    // The hint is 560 - 48 = 512 wide, which is the box less its padding of 24 on either side. The
    // spacer takes up the free height and so keeps the back button at the bottom, whichever
    // switches are hidden.
    return Column(Heading("ArmoryChoices").FontSize(34), Paragraph("ArmoryHint").Width(SideWidth - 48),
                  Build(LvUpModelLayout).Hidden().Bind(view.LvUpModel), frames, Spacer(),
                  SecondaryButton("EquipBackToTree").Bind(view.CloseEquipInfoBtn))
        .Gap(24)
        .Padding(24)
        .Size(SideWidth, 720);
}

} // namespace

Node& ArmorySceneLayout(ArmoryScene& view) {
    const Element side = Column(Build(L2TitleBtnListLayout).Bind(view.L2TitleBtnList), Space(24),
                                WeaponTreeSwitches(view.WeaponBtns, view.WeaponBtnsSel, view.WeaponTree1Btn,
                                                   view.WeaponTree2Btn, view.Weapon1Selected, view.Weapon2Selected))
                             .AlignY(Alignment::Start)
                             .Size(TitlesWidth, ContentHeight);
    const Element details = Row(Build(EquipInfoLayout).Bind(view.EquipInfo), Well(Choices(view))).Gap(40);
    const Element content = Stack(Trees(view).Hidden().Bind(view.ScrollRect_Tree),
                                  Build(UIGalleryTrinketListLayout).Hidden().Bind(view.UIGalleryTrinketList),
                                  details.Hidden().Bind(view.EquipInfoObj))
                                .Size(ContentWidth, ContentHeight);
    return Screen(Backdrop("UI/Armory/Bg"),
                  Panel(Row(side, content).Gap(24)).Padding(24).At(Anchor::Bottom, {0, ScreenMargin}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
