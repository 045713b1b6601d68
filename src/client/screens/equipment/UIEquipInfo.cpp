/*
 * Lets the player choose what to wear before a battle. The selected slot lives in EquipList, not
 * here, and its type decides which of the run's pieces are listed. A click on a slot goes through
 * SelEquippedPos, and a click on a piece through SelEquip, which sends a request and redraws only
 * after it was accepted. PlayerInfo must be set before slots or pieces are touched, since both are
 * read from it.
 */
#include "client/screens/equipment/UIEquipInfo.h"

#include <algorithm>

#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/run/PartyChanges.h"
#include "client/shell/View.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/IconLists.h"
#include "framework/Log.h"
#include "progression/profile/Player.h"
#include "progression/requests/EquipRequests.h"

namespace Quorin {

namespace {

// The trinket slots share one type; for the other slots the slot number is itself the value of the
// type.
EquipType TypeOfSlot(int slot) {
    return EquipExt::IsTrinket(slot) ? EquipType::Trinket : static_cast<EquipType>(slot);
}

/// Keeps the last piece of each kind.
std::vector<EquipPtr> WithoutRepeats(const std::vector<EquipPtr>& pieces) {
    // A later piece overwrites an earlier one with the same ID, so pieces A1, B1, A2 leave A2 and
    // B1. The result follows the table's order, not that of the input.
    Table<EquipPtr> byKind;
    for (const EquipPtr& piece : pieces) byKind[piece->ID] = piece;
    std::vector<EquipPtr> kept;
    for (const auto& [id, piece] : byKind) kept.push_back(piece);
    if (kept.size() < pieces.size()) Log::Info(" exit repeat equip ");
    return kept;
}

} // namespace

void UIEquipInfo::OnCreate() {
    EquipInfo->SetMode(EquipInfo::EquipInfoMode::Normal);
    EquipList->OnClickTopIcon = std::bind_front(&UIEquipInfo::SelEquippedPos, this);
    EquipList->OnSelElemInfoWhetherRefresh = std::bind_front(&UIEquipInfo::SelEquip, this);
    EquipList->OnClickUnloadIcon = [this] { SelEquip(nullptr, {}); };
    Frame->Action_ClickConfirm = Frame->Action_ClickReturnBtn = [this] { Close(); };
}

void UIEquipInfo::OnStart() {
    Frame->SetButtons(true, true, "Confirm");
    Frame->ResetTitle("Preparation");
    Frame->RefreshCurrency();
}

void UIEquipInfo::EnterUIEquipInfo(int slot) {
    // The slot has to come first, because SetPlayerInfo fills the list with pieces for the slot
    // selected at that moment.
    SetCurrentSelectedEquippedPos(slot);
    SetPlayerInfo(Me().Info);
}

void UIEquipInfo::SetPlayerInfo(std::shared_ptr<PlayerInfo> run) {
    FC::Assert(run != nullptr, "there is no run whose equipment could be shown");
    playerInfo = std::move(run);
    ShowSlots();
    EquipList->SetElemInfos(WithoutRepeats(PiecesOf(CurrentSelectType())));
    Frame->SetPlayerInfo(playerInfo);
}

void UIEquipInfo::SetCurrentEquip(EquipPtr equip) {
    if (equip) currentEquip = std::move(equip);
    std::vector<EquipPtr> pieces = PiecesOf(CurrentSelectType());
    const bool mustSearch = pieces.empty();
    // When the selected slot has no fitting pieces, the selection moves to the first slot that has
    // some. With nothing for slot 0 but a piece for slot 1, it stops at 1. A run without fitting
    // pieces leaves the selection on the last slot.
    for (int slot = 0; pieces.empty() && slot < PlayerInfo::EquipSlotNum; ++slot) {
        SetCurrentSelectedEquippedPos(slot);
        pieces = PiecesOf(CurrentSelectType());
    }
    // After a search the first piece in sorted order replaces even the piece that was passed in,
    // so that the details match the new slot.
    if (!pieces.empty() && (mustSearch || !currentEquip)) currentEquip = EquipExt::SortEquip(pieces).front();
    EquipInfo->SetEquip(currentEquip);
}

int UIEquipInfo::CurrentSelectedEquippedPos() const {
    return EquipList->CurrentTopIndex();
}

void UIEquipInfo::SetCurrentSelectedEquippedPos(int slot) {
    EquipList->SetCurrentTopIndex(slot);
}

EquipType UIEquipInfo::CurrentSelectType() const {
    return TypeOfSlot(CurrentSelectedEquippedPos());
}

std::vector<EquipPtr> UIEquipInfo::PiecesOf(EquipType type) const {
    // Works on a copy, so that the erasing leaves the run's own list whole.
    std::vector<EquipPtr> pieces = playerInfo->AllEquips;
    std::erase_if(pieces, [type](const EquipPtr& piece) { return piece->EquipType != type; });
    return pieces;
}

void UIEquipInfo::ShowSlots() {
    const auto equipped = playerInfo->Equipped();
    EquipList->SetTopInfos({equipped.begin(), equipped.end()});
}

void UIEquipInfo::SelEquippedPos(int slot) {
    if (slot == CurrentSelectedEquippedPos()) return;
    std::vector<EquipPtr> pieces = PiecesOf(TypeOfSlot(slot));
    // Refused before anything changes, so the old slot stays selected with its list.
    if (pieces.empty()) return UIExt::TipPopup(fmt::format("NoEquipAt{}", slot));

    // Must be compared before the selection moves, since CurrentSelectType reads it. Two trinket
    // slots share a list, which then needs no refill.
    const bool sameList = TypeOfSlot(slot) == CurrentSelectType();
    SetCurrentSelectedEquippedPos(slot);
    if (!sameList) EquipList->SetElemInfos(std::move(pieces));
    if (const EquipPtr worn = EquipList->CurrentTopInfo()) SetCurrentEquip(worn);
}

void UIEquipInfo::SelEquip(EquipPtr equip, Action refresh) {
    const EquipPtr worn = EquipList->CurrentTopInfo();
    const OnReply<> show = WhileAlive([this, equip, refresh](const Reply<>& reply) {
        if (!ChangeAccepted(reply, equip ? "已装备同名饰品" : "")) return;
        ShowSlots();
        if (equip) SetCurrentEquip(equip);
        CallIfSet(refresh);
    });
    // Null with a worn piece empties the slot, and null on an empty slot does nothing. A piece the
    // run already has equipped, in this slot or another, sends no request either.
    if (worn && !equip) return EquipRequests::Unset(worn->UID.value(), show);
    if (!equip || equip == worn || Me().Run().HasEquipped(*equip)) return;
    worn ? EquipRequests::UnsetAndSet(CurrentSelectedEquippedPos(), equip->UID.value(), show)
         : EquipRequests::Set(equip->UID.value(), show);
}

void UIEquipInfo::Close() {
    UIExt::Hide(this);
    UIViewManager::Ins().OpenView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)->EnterUIPrepareForBattle();
}

} // namespace Quorin
