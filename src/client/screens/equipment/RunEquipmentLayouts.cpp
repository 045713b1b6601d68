/*
 * Lays out the two equipment screens of a run on the same plan: a backdrop, a list beside the
 * details of a piece, and the general frame added last. The widgets come from their own layouts
 * and are bound to the view's fields here.
 */
#include "client/screens/equipment/UIEquipInfo.h"
#include "client/screens/equipment/UIEquipOps.h"
#include "client/screens/run/ListBesideDetails.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/IconLists.h"

namespace Quorin {

using namespace Ui;

Node& UIEquipInfoLayout(UIEquipInfo& view) {
    return Screen(Backdrop("UI/Fate/Places/Muster"),
                  ListBesideDetails(Build(EquipListWithTopElemsLayout).Bind(view.EquipList), Note("EquipSlotsHint"),
                                    Build(EquipInfoLayout).Bind(view.EquipInfo)),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

Node& UIEquipOpsLayout(UIEquipOps& view) {
    const Element nothing =
        Column(Symbol("Forge", 140).Alpha(0.5f), Paragraph("ArtisanNoEquips").Width(520).Centered());
    // Details and empty tip share one place, and the tip starts hidden; UIEquipOps::SetEquip shows
    // one and hides the other.
    const Element details = Stack(Build(EquipInfoLayout).Bind(view.EquipInfo),
                                  Panel(nothing.Gap(24)).Size(720).Hidden().Bind(view.EmptyTip));
    return Screen(Backdrop("UI/Fate/Places/Artisan"),
                  ListBesideDetails(Build(EquipListLayout).Bind(view.EquipList), Note("ArtisanHint"), details),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
