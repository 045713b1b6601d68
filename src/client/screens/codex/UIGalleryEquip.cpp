/*
 * Shows one view of the equipment, which is a weapon tree, armour, potions or trinkets, or else
 * the details of a single piece. Tab clicks, the tree buttons and lookups by id all come to
 * `ShowEquipTree(refresh, type)`, which hides the other views, records the type in `CurrentType`
 * and shows the one asked for. A click on a piece goes to `ShowEquipDetail`, which hides the views
 * but leaves `CurrentType` alone, so that `CloseEquipInfo` can return to the view that was open.
 */
#include "client/screens/codex/UIGalleryEquip.h"

#include "battle/records/Equip.h"
#include "battle/records/EquipFactory.h"
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/shell/View.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "framework/Log.h"

namespace Quorin {

namespace {

// An empty optional equals neither string, so having no type counts as no weapon tree.
bool IsWeaponTree(const std::optional<std::string>& type) {
    return type == "Weapon1" || type == "Weapon2";
}

} // namespace

void UIGalleryEquip::OnCreate() {
    AddClickOp(*CloseEquipInfoBtn, [this] { CloseEquipInfo(); });
    AddClickOp(*WeaponTree1Btn, [this] { SelWeaponTree(1); });
    AddClickOp(*WeaponTree2Btn, [this] { SelWeaponTree(2); });
    for (GalleryEquipTree* tree : {WeaponTree1, WeaponTree2, ArmorTree, PotionTree})
        tree->OnClickIcon = [this](const EquipPtr& equip) { ShowEquipDetail(equip); };
    UIGalleryTrinketList->OnClickTrinketCard = [this](const EquipPtr& equip) { ShowEquipDetail(equip); };
    // Tabs ask for a refresh: without it, a click on the armour tab while a piece of armour is
    // open would hide the details and bring no view back.
    L2TitleBtnList->ShowL2TitleBtnList(
        {Titles.begin(), Titles.end()}, [this](const std::string& title) { ShowEquipTree(true, title); }, false);
    EquipInfo->SetMode(EquipInfo::EquipInfoMode::Normal);
}

void UIGalleryEquip::ShowGalleryContent() {
    ShowEquipTree(true, "Weapon2");
}

void UIGalleryEquip::ShowGalleryContent(const std::string& equipID) {
    ShowEquipTree(equipID);
}

void UIGalleryEquip::ShowEquip(const Equip& equip) {
    ShowEquipTree(equip.ID);
}

void UIGalleryEquip::ShowEquipTree(const std::string& equipID) {
    const EquipConfig* row = EquipFactory::Instance().GetEquipDic().Find(equipID);
    if (!row) return Log::Warning("cannot find equip " + equipID);
    std::string tab;
    IGalleryEquipContent* content = nullptr;
    switch (row->Type()) {
        case EquipType::Weapon:
            tab = "L2TitleWeapon";
            content = row->wtype == 1 ? WeaponTree1 : WeaponTree2;
            break;
        case EquipType::Armor:
            tab = "L2TitleArmor";
            content = ArmorTree;
            break;
        case EquipType::Trinket:
            tab = "L2TitleTrinket";
            content = UIGalleryTrinketList;
            break;
        case EquipType::Potion:
            tab = "L2TitlePotion";
            content = PotionTree;
            break;
        default: return;
    }
    // For a weapon this is the tree that the tab stands for, which need not be the piece's.
    ShowEquipTree(true, tab);
    EquipPtr shown;
    // `ContainsEquip` hands the piece back through `shown`; if the view lacks it, the tab stays
    // open without details.
    if (content->ContainsEquip(equipID, shown)) ShowEquipDetail(shown);
}

void UIGalleryEquip::ShowEquipTree(bool refresh, std::optional<std::string> type) {
    // Runs at most twice: the weapon tab's title is first turned into the name of a tree, and the
    // second pass shows that tree. `type` is a copy, so it can be rewritten here even when the
    // caller passed `CurrentType`.
    for (;;) {
        EquipInfoObj->SetActive(false);
        if (type == CurrentType && !refresh) return;
        // Both trees belong to the weapon tab, so "Weapon1" and "Weapon2" mark the same button.
        L2TitleBtnList->SetSelected(IsWeaponTree(type) ? "L2TitleWeapon" : type.value_or(""));
        if (!type) return;

        if (type == "L2TitleWeapon") {
            // Keeps the first tree if it was the last one shown; from another tab, or at the
            // start, the second is taken. The refresh is forced because the name may now equal
            // `CurrentType`: with "Weapon2" open, the next pass could otherwise return early.
            type = CurrentType == "Weapon1" ? "Weapon1" : "Weapon2";
            refresh = true;
            continue;
        }
        if (IsWeaponTree(type)) {
            HideTreeAndResetBtn();
            CurrentType = type;
            EquipTree_Scroll->SetActive(true);
            const bool first = type == "Weapon1";
            (first ? WeaponTree1 : WeaponTree2)->ShowEquipTree(true, Profile());
            WeaponBtns->SetActive(true);
            WeaponBtnsSel->SetActive(true);
            // The open tree shows its selected mark and the other one its button: for "Weapon1",
            // mark 1 and button 2.
            WeaponTree1Btn->GetNode().SetActive(!first);
            Weapon1Selected->SetActive(first);
            WeaponTree2Btn->GetNode().SetActive(first);
            Weapon2Selected->SetActive(!first);
            return;
        }
        if (type == "L2TitleArmor" || type == "L2TitlePotion") {
            HideTreeAndResetBtn();
            CurrentType = type;
            EquipTree_Scroll->SetActive(true);
            (type == "L2TitleArmor" ? ArmorTree : PotionTree)->ShowEquipTree(true, Profile());
            return;
        }
        if (type == "L2TitleTrinket") {
            HideTreeAndResetBtn();
            CurrentType = type;
            UIGalleryTrinketList->ShowTrinketCards(Profile());
        }
        return;
    }
}

void UIGalleryEquip::SelWeaponTree(int tree) {
    ShowEquipTree(false, "Weapon" + std::to_string(tree));
}

// Clears the views and the weapon controls, but neither the details nor `CurrentType`.
void UIGalleryEquip::HideTreeAndResetBtn() {
    for (GalleryEquipTree* tree : {WeaponTree1, WeaponTree2, ArmorTree, PotionTree}) tree->GetNode().SetActive(false);
    UIGalleryTrinketList->GetNode().SetActive(false);
    WeaponTree1Btn->GetNode().SetActive(false);
    WeaponTree2Btn->GetNode().SetActive(false);
    for (Node* hidden : {WeaponBtns, WeaponBtnsSel, EquipTree_Scroll}) hidden->SetActive(false);
}

void UIGalleryEquip::ShowEquipDetail(const EquipPtr& equip) {
    HideTreeAndResetBtn();
    EquipInfoObj->SetActive(true);
    EquipInfo->SetEquip(equip);
    CallIfSet(OnShowEquipDetail, equip);
}

void UIGalleryEquip::CloseEquipInfo() {
    EquipInfoObj->SetActive(false);
    // The type equals `CurrentType` here, so without the refresh the call would return early and
    // leave the views hidden.
    ShowEquipTree(true, CurrentType);
}

} // namespace Quorin
