#pragma once

#include <array>

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class EquipInfo;
class GalleryEquipTree;
class L2TitleBtnList;
class UIGalleryTrinketList;

/// The codex's equipment: weapons in two trees, armour, trinkets and potions, each piece marked as the profile has it.
/// A click shows the piece's details in place of the trees.
class UIGalleryEquip final : public UIGalleryContent {
public:
    /// The tabs. `All` has none.
    enum class ContentType { L2TitleWeapon, L2TitleArmor, L2TitleTrinket, L2TitlePotion, All };
    static constexpr std::array<const char*, 4> Titles{"L2TitleWeapon", "L2TitleArmor", "L2TitleTrinket",
                                                       "L2TitlePotion"};

    Quorin::L2TitleBtnList* L2TitleBtnList = nullptr;
    Button* CloseEquipInfoBtn = nullptr;
    GalleryEquipTree *WeaponTree1 = nullptr, *WeaponTree2 = nullptr, *ArmorTree = nullptr, *PotionTree = nullptr;
    Quorin::UIGalleryTrinketList* UIGalleryTrinketList = nullptr;
    Node *WeaponBtns = nullptr, *WeaponBtnsSel = nullptr, *Weapon1Selected = nullptr, *Weapon2Selected = nullptr;
    Button *WeaponTree1Btn = nullptr, *WeaponTree2Btn = nullptr;
    Node* EquipInfoObj = nullptr;
    Quorin::EquipInfo* EquipInfo = nullptr;
    Node* EquipTree_Scroll = nullptr;
    /// Told of each piece whose details are shown. The codex leaves it empty.
    std::function<void(EquipPtr)> OnShowEquipDetail;
    /// "Weapon1", "Weapon2" or a tab's title; none before the first.
    std::optional<std::string> CurrentType;

    /// The second weapon tree.
    void ShowGalleryContent() override;
    /// The piece's details, on its tab. An id that is no piece is logged and ignored.
    void ShowGalleryContent(const std::string& equipID) override;
    void ShowEquip(const Equip& equip);
    void ShowEquipTree(bool refresh, std::optional<std::string> type);
    void ShowEquipTree(const std::string& equipID);
    /// 1 or 2.
    void SelWeaponTree(int tree);
    void ShowEquipDetail(const EquipPtr& equip);
    void CloseEquipInfo();
    void HideTreeAndResetBtn();

private:
    void OnCreate() override;
};

Node& UIGalleryEquipLayout(UIGalleryEquip& view);

} // namespace Quorin
