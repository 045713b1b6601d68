/*
 * Runs the screen where a run's equipment is enchanted, reforged or exchanged. EnterUIEquipOps
 * sets the mode and title and loads the run; SetPlayerInfo then fills the list, and selecting an
 * icon leads through OnSelEquip to SetEquip, which decides what the details show. The work buttons
 * send requests for the current piece, and their replies refresh the frame and select the piece
 * again. The next button finishes the destiny card and then hides the view.
 */
#include "client/screens/equipment/UIEquipOps.h"

#include "client/screens/run/DestinyCardNavigation.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/IconLists.h"
#include "progression/profile/Player.h"
#include "progression/requests/EquipRequests.h"

namespace Quorin {

void UIEquipOps::OnCreate() {
    EnchantOPsView& workbench = *EquipInfo->EncInfo->EnchantOPsView;
    workbench.Action_OnEnchantClick = std::bind_front(&UIEquipOps::DoEnchan, this);
    workbench.Action_OnReforgClick = std::bind_front(&UIEquipOps::DoRefore, this);
    AddClickOp(*EquipInfo->ExchangeButt, [this] { OnEquipExchange(); });
    EquipList->OnSelElemInfo = std::bind_front(&UIEquipOps::OnSelEquip, this);
    Frame->Action_ClickConfirm = [this] { OnClickNextBtn(); };
}

void UIEquipOps::EnterUIEquipOps(Quorin::EquipInfo::EquipInfoMode mode) {
    MusicManager::Instance().PlayMain();
    Frame->SetButtons(false, true, "Next");
    EquipInfo->SetMode(mode);
    if (mode == EquipInfo::EquipInfoMode::Enchant) Frame->ResetTitle("ElfArtisan");
    if (mode == EquipInfo::EquipInfoMode::LevelUp) Frame->ResetTitle("Quartermaster");
    // Comes after SetMode, so that the details are already in the right mode when the first piece
    // is shown.
    SetPlayerInfo(Me().Info);
}

void UIEquipOps::SetPlayerInfo(std::shared_ptr<PlayerInfo> run) {
    FC::Assert(run != nullptr, "there is no run whose equipment could be shown");
    playerInfo = std::move(run);
    Frame->SetPlayerInfo(playerInfo);
    SetEquips(playerInfo->AllEquips);
}

const std::vector<EquipPtr>& UIEquipOps::GetEquips() const {
    return EquipList->GetElemInfos();
}

void UIEquipOps::SetEquips(std::vector<EquipPtr> equips) {
    EquipList->SetElemInfos(std::move(equips));
    // An empty list has no icon to select, so SetEquip is called directly to bring up the empty
    // state.
    GetEquips().empty() ? SetEquip(nullptr) : EquipList->SelIcon(GetEquips().front());
}

void UIEquipOps::SetEquip(EquipPtr value) {
    // The condition groups as (value or no pieces): a given piece is taken as it is, null in a run
    // with pieces becomes the first of them, and null in an empty run stays null.
    equip = value || playerInfo->AllEquips.empty() ? std::move(value) : playerInfo->AllEquips.front();
    EmptyTip->SetActive(!equip);
    UIExt::SetActive(EquipInfo, equip != nullptr);
    EquipInfo->SetEquip(equip);
}

// Needs a current piece, as its UID is read without a check; SetEquip hides the details, and the
// workbench in them, while there is none.
void UIEquipOps::DoEnchan(int slot) {
    EquipRequests::DoEnchan(equip->UID.value(), static_cast<EnchantAttrType>(slot), ShowWork("EnchantSuccess"));
}

void UIEquipOps::DoRefore(int slot) {
    EquipRequests::DoReforge(equip->UID.value(), slot, ShowWork("ReforgeSuccess"));
}

OnReply<> UIEquipOps::ShowWork(const std::string& successTip) {
    // The UID is taken when the request is sent, so a selection made while waiting does not change
    // which piece is shown afterwards. The piece is then looked up afresh in the run.
    return WhileAlive([this, successTip, uid = equip->UID](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, "LackEnchanTimes");
        UIExt::SuccessAni(successTip, {}, true);
        Frame->SetPlayerInfo(Me().Info);
        EquipList->SelIcon(Me().Run().GetEquipByUID(uid));
    });
}

void UIEquipOps::OnEquipExchange() {
    EquipRequests::EquipExchange(equip->UID.value(), WhileAlive([this](const Reply<EquipPtr>& reply) {
                                     if (!reply) return UIExt::ShowRefusal(reply.Reason, reply.Reason);
                                     UIExt::SuccessAni("TradeSuccess", {}, true);
                                     // Refilling the list selects its first piece, so the piece
                                     // received in the trade can only be selected after that.
                                     SetPlayerInfo(Me().Info);
                                     EquipList->SelIcon(reply.Value);
                                 }));
}

void UIEquipOps::OnClickNextBtn() {
    DestinyCardNavigation::Instance.FinishCard(WhileAlive([this] { UIExt::Hide(this); }));
}

} // namespace Quorin
