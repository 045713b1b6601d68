#pragma once

#include <array>
#include <optional>

#include "client/widgets/Widget.h"

namespace Quorin {

class EquipInfo;
class GalleryEquipTree;
class GeneralFrame;
class L2TitleBtnList;
class LvUpModel;
class SelectFrame;
class UIGalleryTrinketList;

/// The armory: every piece of equipment as trees by kind, where the player forges pieces for the home base's
/// resources and chooses what new runs start with.
class ArmoryScene final : public UIContent {
public:
    /// The tabs. `All` has none.
    enum class ContentType { L2TitleWeapon, L2TitleArmor, L2TitleTrinket, L2TitlePotion, All };
    static constexpr std::array<const char*, 4> Titles{"L2TitleWeapon", "L2TitleArmor", "L2TitleTrinket",
                                                       "L2TitlePotion"};

    /// Here it unlocks.
    Quorin::LvUpModel* LvUpModel = nullptr;
    GeneralFrame* Frame = nullptr;
    /// 0 switches a weapon, armour or potion; 1 and 2 are the two trinket slots.
    std::vector<SelectFrame*> weaponSelects;
    Quorin::L2TitleBtnList* L2TitleBtnList = nullptr;
    Button* CloseEquipInfoBtn = nullptr;
    GalleryEquipTree *WeaponTree1 = nullptr, *WeaponTree2 = nullptr, *ArmorTree = nullptr, *PotionTree = nullptr;
    Quorin::UIGalleryTrinketList* UIGalleryTrinketList = nullptr;
    Node *WeaponBtns = nullptr, *WeaponBtnsSel = nullptr, *Weapon1Selected = nullptr, *Weapon2Selected = nullptr;
    Button *WeaponTree1Btn = nullptr, *WeaponTree2Btn = nullptr;
    Node* EquipInfoObj = nullptr;
    Quorin::EquipInfo* EquipInfo = nullptr;
    Node* ScrollRect_Tree = nullptr;

    /// The piece shown in detail.
    EquipPtr CurEquip;
    /// Runs once the armory has closed; the home base sets it.
    Action Action_Exit;
    /// The tree shown: "Weapon1", "Weapon2" or a tab's title.
    std::optional<std::string> CurrentType;

    std::string ToModuleName() const override { return "Player"; }

    /// A kind is "Weapon", "Armor", "Potion" or "Trinket"; with a piece, the piece decides.
    void EnterScene(const std::optional<std::string>& equipID = {}, const std::optional<std::string>& kind = {});
    /// For team adjustment: the piece of a slot, or the slot's kind.
    void ShowEquipTree(const std::optional<std::string>& equipID, const std::optional<std::string>& kind);
    void ShowEquipTree(bool refresh, std::optional<std::string> type, std::optional<std::string> equipID);
    /// 1 or 2.
    void SelWeaponTree(int index);
    void ShowEquipDetail(const EquipPtr& piece);
    void CloseEquipInfo();
    void Refresh(const std::optional<std::string>& equipID);
    void HideTreeAndResetBtn(bool = false);
    void EquipUnLock();
    /// By the id of the frame that was clicked.
    void SetDefaultEquip(const std::string& frameID);
    void ExitScene();
    /// The armory neither enchants nor reforges, and has nothing to add when a piece is shown.
    void DoEnchan(int) {}
    void DoRefore(int) {}
    void OnShowEquipDetail(const Equip&) {}

private:
    void OnCreate() override;
    void Initialized();

    bool init = false;
};

Node& ArmorySceneLayout(ArmoryScene& view);

} // namespace Quorin
