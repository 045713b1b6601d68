/*
 * Ties the names of the two equipment views to the functions that build their node trees.
 */
#include "client/Views.h"
#include "client/screens/equipment/UIEquipInfo.h"
#include "client/screens/equipment/UIEquipOps.h"

namespace Quorin {

void RegisterEquipmentViews(ViewTemplates& views) {
    views.Add(UIViewName::UIEquipInfo, UIEquipInfoLayout);
    views.Add(UIViewName::UIEquipOps, UIEquipOpsLayout);
}

} // namespace Quorin
