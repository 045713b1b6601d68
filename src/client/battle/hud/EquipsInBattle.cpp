/*
 * Rebuilds the list of equipped pieces each time it opens, selects the first, and shows the
 * details of whichever icon is clicked.
 */
#include "client/battle/hud/EquipsInBattle.h"

#include "client/shell/View.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/icons/Icons.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

void EquipsInBattle::OnCreate() {
    AddClickOp(*CloseBtn, [this] { Close(); });
}

void EquipsInBattle::ShowEquipsInBattle() {
    UIExt::Show(this);
    EquipList->DestroyChildren();
    // These are bare pointers to the icons just destroyed, so they go before SelectEquip walks the
    // list again.
    EquipIcons.clear();
    for (const EquipPtr& piece : Me().Run().Equipped()) {
        // An empty slot gets no icon, so the first icon need not belong to the first slot.
        if (!piece) continue;
        EquipIcon& icon = *UIViewManager::Ins().LoadView<EquipIcon>(UIViewName::EquipIcon, *EquipList);
        icon.SetInfo(piece);
        icon.Action_ClickIcon = [this](const EquipPtr& clicked) { SelectEquip(clicked); };
        EquipIcons.push_back(&icon);
    }
    SelectEquip(EquipIcons.at(0)->GetInfo());
}

void EquipsInBattle::SelectEquip(const EquipPtr& piece) {
    for (EquipIcon* icon : EquipIcons) {
        icon->SetSelected(icon->GetInfo() == piece);
        icon->Refresh();
    }
    EquipInfo->SetEquip(piece);
}

void EquipsInBattle::Close() {
    UIExt::Hide(this);
}

} // namespace Quorin
