/*
 * Lets the player browse equipment by kind, unlock a piece and choose what is equipped by default.
 * Two variables steer the screen: CurrentType names the open tree or list, and CurEquip the piece
 * whose details cover it, null when none does. Refresh redraws from both, first the tree and then
 * the details, and so serves entering, closing the details and accepted requests alike.
 * ShowEquipTree works out which tree to show, and ShowEquipDetail whether a piece gets the unlock
 * panel or the equip frames.
 */
#include "client/screens/hub/ArmoryScene.h"

#include "battle/records/Equip.h"
#include "battle/records/EquipFactory.h"
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/shell/View.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/controls/SelectFrame.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {

namespace {

// Kept as an int because slots are compared with GetEquipPos and sent in requests in that form.
constexpr int NoSlot = static_cast<int>(EquipPosEnum::unequip);

// The id must have a row in the equipment table; an unknown one fails the assertion, with the id
// in the message.
const EquipConfig& RowOf(const std::string& id) {
    const EquipConfig* row = EquipFactory::Instance().GetEquipDic().Find(id);
    FC::Assert(row != nullptr, "can not find data by equip id " + id);
    return *row;
}

// Translates the kind a caller asks for into a value for CurrentType. Weapon means the first
// weapon tree, and an unknown kind gives nothing.
std::optional<std::string> TypeOfKind(const std::string& kind) {
    if (kind == "Weapon") return "Weapon1";
    if (kind == "Armor") return "L2TitleArmor";
    if (kind == "Potion") return "L2TitlePotion";
    if (kind == "Trinket") return "L2TitleTrinket";
    return std::nullopt;
}

// An empty type compares unequal to both names, so it counts as no weapon tree.
bool IsWeaponTree(const std::optional<std::string>& type) {
    return type == "Weapon1" || type == "Weapon2";
}

} // namespace

void ArmoryScene::OnCreate() {
    AddClickOp(*WeaponTree1Btn, [this] { SelWeaponTree(1); });
    AddClickOp(*WeaponTree2Btn, [this] { SelWeaponTree(2); });
}

void ArmoryScene::EnterScene(const std::optional<std::string>& equipID, const std::optional<std::string>& kind) {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Armory)) {
        UIExt::TipPopup("NeedUnLockBuilding");
        return UIViewManager::Ins().CloseUIView(UIViewName::ArmoryScene);
    }
    // The widgets are wired on the first permitted entry only; a locked building has returned
    // before this.
    if (!init) Initialized();
    CurEquip = nullptr;
    if (equipID) {
        // The type is cleared because ShowEquipTree derives it from the piece. With a kind
        // instead, an unknown one keeps the tree that was open last, as does giving neither.
        CurrentType = std::nullopt;
    } else if (kind) {
        if (std::optional<std::string> type = TypeOfKind(*kind)) CurrentType = std::move(type);
    }
    Refresh(equipID);
}

void ArmoryScene::ShowEquipTree(const std::optional<std::string>& equipID, const std::optional<std::string>& kind) {
    EnterScene(equipID, kind);
}

void ArmoryScene::Initialized() {
    init = true;
    AddClickOp(*CloseEquipInfoBtn, [this] { CloseEquipInfo(); });
    for (int i = 0; SelectFrame * frame : weaponSelects) {
        // The ids become "0", "1" and so on, and SetDefaultEquip turns them back into an index
        // into weaponSelects.
        frame->id = std::to_string(i++);
        frame->Action_OnClick = [this](const std::string& id) { SetDefaultEquip(id); };
    }
    for (GalleryEquipTree* tree : {WeaponTree1, WeaponTree2, ArmorTree, PotionTree})
        tree->OnClickIcon = [this](const EquipPtr& piece) { ShowEquipDetail(piece); };
    UIGalleryTrinketList->OnClickTrinketCard = [this](const EquipPtr& piece) { ShowEquipDetail(piece); };
    L2TitleBtnList->ShowL2TitleBtnList(
        {Titles.begin(), Titles.end()},
        [this](const std::string& title) {
            // CurEquip must be cleared before Refresh, which would otherwise bring the details
            // back over the tree. Refresh draws the old type and hides the details; the next call
            // then moves to the chosen title.
            CurEquip = nullptr;
            Refresh(std::nullopt);
            ShowEquipTree(true, title, std::nullopt);
        },
        false);

    Frame->SetButtons(true, false, "Confirm");
    Frame->ResetTitle("Armory");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    // The mode is set before RefreshCurrency below, so that the first refresh already runs under
    // it.
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->SetSceneInfo("Armory");
    LvUpModel->OnClick = [this] { EquipUnLock(); };
    Frame->RefreshCurrency();
}

void ArmoryScene::Refresh(const std::optional<std::string>& equipID) {
    Frame->RefreshCurrency();
    // With neither a piece nor an earlier type to go by, the second weapon tree is opened.
    if (!equipID && !CurrentType) CurrentType = "Weapon2";
    ShowEquipTree(true, CurrentType, equipID);
    // The details come last because showing them hides the trees that were just drawn.
    if (CurEquip)
        ShowEquipDetail(CurEquip);
    else
        EquipInfoObj->SetActive(false);
}

// Shows one tree or the trinket list, and does nothing if that type is already open and no refresh
// is asked for. A piece overrides the type given. The loop goes round again only for
// L2TitleWeapon, which stands for either weapon tree and must first be resolved to one.
void ArmoryScene::ShowEquipTree(bool refresh, std::optional<std::string> type, std::optional<std::string> equipID) {
    while (refresh || type != CurrentType) {
        if (equipID) {
            const EquipConfig& row = RowOf(*equipID);
            switch (row.Type()) {
                case EquipType::Weapon:
                    // The table does not tell the two weapon trees apart, so the piece is looked
                    // up by id among the nodes of the second; if it is not there, it counts as the
                    // first's.
                    type = WeaponTree2->GetNode().FindDescendant(*equipID) ? "Weapon2" : "Weapon1";
                    break;
                case EquipType::Armor: type = "L2TitleArmor"; break;
                case EquipType::Potion: type = "L2TitlePotion"; break;
                case EquipType::Trinket: type = "L2TitleTrinket"; break;
                default: type = "Weapon1";
            }
        }
        L2TitleBtnList->SetSelected(IsWeaponTree(type) ? "L2TitleWeapon" : type.value_or(""));
        if (!type) return;

        if (type == "L2TitleWeapon") {
            equipID.reset();
            // The weapon title keeps the second tree if it is open and otherwise picks the first:
            // from L2TitleArmor it becomes Weapon1.
            type = CurrentType == "Weapon2" ? "Weapon2" : "Weapon1";
            // Without this, staying on Weapon2 would make type equal to CurrentType and end the
            // loop before anything is drawn.
            refresh = true;
            continue;
        }
        if (IsWeaponTree(type)) {
            HideTreeAndResetBtn();
            CurrentType = type;
            const bool second = type == "Weapon2";
            (second ? WeaponTree2 : WeaponTree1)->ShowEquipTree(true, Me());
            // The button offers the tree that is not open, and the mark shows the one that is: for
            // Weapon2, WeaponTree1Btn and Weapon2Selected are on and the other two off.
            WeaponTree1Btn->GetNode().SetActive(second);
            Weapon2Selected->SetActive(second);
            WeaponTree2Btn->GetNode().SetActive(!second);
            Weapon1Selected->SetActive(!second);
            for (Node* shown : {WeaponBtns, WeaponBtnsSel, ScrollRect_Tree}) shown->SetActive(true);
            return;
        }
        if (type == "L2TitleArmor" || type == "L2TitlePotion") {
            HideTreeAndResetBtn();
            CurrentType = type;
            (type == "L2TitleArmor" ? ArmorTree : PotionTree)->ShowEquipTree(true, Me());
            ScrollRect_Tree->SetActive(true);
            return;
        }
        if (type == "L2TitleTrinket") {
            HideTreeAndResetBtn();
            CurrentType = type;
            // A given trinket opens the list at its page; otherwise the cards are shown without a
            // target.
            if (equipID)
                UIGalleryTrinketList->OnPageToTrinketId(*equipID, Me());
            else
                UIGalleryTrinketList->ShowTrinketCards(Me());
        }
        return;
    }
}

void ArmoryScene::SelWeaponTree(int index) {
    // Without a refresh, pressing the button of the tree already open has no effect: index 2 gives
    // Weapon2, which equals CurrentType.
    ShowEquipTree(false, "Weapon" + std::to_string(index), std::nullopt);
}

void ArmoryScene::HideTreeAndResetBtn(bool) {
    // Clears the browsing side so that callers switch on just what they need. CurrentType is left
    // alone, which is how closing the details finds its way back to the same tree.
    for (GalleryEquipTree* tree : {WeaponTree1, WeaponTree2, ArmorTree, PotionTree}) tree->GetNode().SetActive(false);
    UIGalleryTrinketList->GetNode().SetActive(false);
    WeaponTree1Btn->GetNode().SetActive(false);
    WeaponTree2Btn->GetNode().SetActive(false);
    for (Node* hidden : {WeaponBtns, WeaponBtnsSel, ScrollRect_Tree}) hidden->SetActive(false);
}

void ArmoryScene::ShowEquipDetail(const EquipPtr& piece) {
    const EquipPtr owned = PlayerManager().GetEquipByID(Me(), piece->ID);
    // The player's own copy is preferred to the piece from the tree, and is looked up again on
    // each redraw.
    CurEquip = owned ? owned : piece;
    HideTreeAndResetBtn();
    EquipInfoObj->SetActive(true);
    EquipInfo->SetMode(EquipInfo::EquipInfoMode::Normal);
    EquipInfo->SetEquip(CurEquip);

    const std::string& id = CurEquip->ID;
    const PlayerManager::Verdict code = PlayerManager().CheckEquipUnLock(id, Me());
    LvUpModel->GetNode().SetActive(false);
    for (SelectFrame* frame : weaponSelects) frame->GetNode().SetActive(false);
    // Anything but NothingLeft means there is still something to unlock, so the price panel is
    // shown in place of the equip frames. Its button is barred unless the verdict is Affordable.
    if (code != PlayerManager::NothingLeft) {
        LvUpModel->GetNode().SetActive(true);
        LvUpModel->SetSellValues(RowOf(id).ConsumeMoney());
        LvUpModel->SetCurValues(Me().GetRaiseRes());
        LvUpModel->SetBtnTxt("冶炼");
        LvUpModel->BanUpGrade(code != PlayerManager::Affordable);
        return;
    }
    const int slot = PlayerManager().GetEquipPos(Me(), id);
    // Trinkets have two slots and use frames 1 and 2: one worn in decorations2 marks frame 2 and
    // leaves frame 1 unmarked. Other kinds have a single slot and use frame 0, marked when the
    // piece is in any slot.
    if (CurEquip->EquipType == EquipType::Trinket) {
        weaponSelects.at(1)->GetNode().SetActive(true);
        weaponSelects.at(1)->SetSelect(slot == static_cast<int>(EquipPosEnum::decorations1));
        weaponSelects.at(2)->GetNode().SetActive(true);
        weaponSelects.at(2)->SetSelect(slot == static_cast<int>(EquipPosEnum::decorations2));
    } else {
        weaponSelects.at(0)->GetNode().SetActive(true);
        weaponSelects.at(0)->SetSelect(slot != NoSlot);
    }
}

void ArmoryScene::CloseEquipInfo() {
    CurEquip = nullptr;
    Refresh(std::nullopt);
}

void ArmoryScene::EquipUnLock() {
    if (!CurEquip) return;
    PlayerRequests::EquipUnLock(CurEquip->ID, WhileAlive([this](const Reply<>& reply) {
                                    if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                    // CurEquip is still set, so this redraws the details with a
                                    // new verdict, and the equip frames replace the price panel
                                    // once nothing is left to unlock.
                                    Refresh(std::nullopt);
                                    UIExt::SuccessAni("UnLockEquip", {}, true);
                                }));
}

void ArmoryScene::SetDefaultEquip(const std::string& frameID) {
    if (!CurEquip) return;
    // The index matters for trinkets alone: frame "1" gives decorations1 and frame "2"
    // decorations2. For the other kinds the type of the piece decides the slot.
    const int index = std::stoi(frameID);
    int slot = NoSlot;
    switch (CurEquip->EquipType) {
        case EquipType::Weapon: slot = static_cast<int>(EquipPosEnum::weapon); break;
        case EquipType::Armor: slot = static_cast<int>(EquipPosEnum::def); break;
        case EquipType::Potion: slot = static_cast<int>(EquipPosEnum::medicine); break;
        case EquipType::Trinket:
            slot = static_cast<int>(index == 1 ? EquipPosEnum::decorations1 : EquipPosEnum::decorations2);
            break;
        default: break;
    }
    PlayerRequests::SetDefaultEquip(CurEquip->ID, slot, WhileAlive([this](const Reply<>& reply) {
                                        reply ? Refresh(std::nullopt)
                                              : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                    }));
}

void ArmoryScene::ExitScene() {
    // A second click before the cover is up must not reach the armory that the first has closed.
    UIExt::ShowTransit(WhileAlive([this] {
        EquipInfoObj->SetActive(false);
        // The exit action is moved into a local before the view closes, so it can run afterwards
        // without reading the view, and it is cleared so that a later exit does not run it again.
        Action exit = std::exchange(Action_Exit, {});
        UIViewManager::Ins().CloseUIView(UIViewName::ArmoryScene);
        CallIfSet(exit);
    }));
}

} // namespace Quorin
