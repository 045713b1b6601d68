#pragma once

#include "client/widgets/Widget.h"
#include "engine/input/Handlers.h"
#include "engine/render/Color.h"

namespace Quorin {

class ButtonWithPointerEvent;
class EnchantAttr;

namespace EnchantQuality {
/// The word for a level from 1 to 7, in its colour, which is meant for paper.
std::string Word(int level);
Color ColorOf(int level);
} // namespace EnchantQuality

/// One enchantment slot of a piece.
class EnchantAttrUnit final : public Behaviour, public IPressHandler {
public:
    Image* EnchantedIcon = nullptr;
    Text *EnchanName = nullptr, *NullAttrDes = nullptr, *QualityTxt = nullptr;
    ButtonWithPointerEvent* EnchantBtn = nullptr;
    /// The face of the button while the slot can be worked on, and while it can only be read.
    Node *ForgeSign = nullptr, *InfoSign = nullptr;
    int Index = 0;
    std::shared_ptr<Quorin::EnchantAttr> EnchantAttr;
    bool CanEnchantOps = false;
    std::function<void(int slot)> Action_ClickEnchant;
    /// A filled slot was clicked beside its button.
    std::function<void(const Quorin::EnchantAttr&, Vector2 screenPoint)> Action_Enter;

    void SetIndex(int index);
    void SetUnit(const Equip& equip, bool canOperate);
    void ShowEnchInfo();
    void ClickEnchant() { CallIfSet(Action_ClickEnchant, Index); }
    void ShowEnchantTip();
    void HideTip();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

/// What an enchantment can roll at one level.
class EnchanRangeUnit final : public Behaviour {
public:
    Text* LevelText = nullptr;
    Text* info = nullptr;

    void SetInfo(int levelIndex, const std::string& range);
};

/// Explains a slot and, at an artisan's, offers to enchant or reforge it.
class EnchantOPsView final : public Behaviour {
public:
    Button *BtnEnchant = nullptr, *BtnReforg = nullptr, *MaskClick = nullptr;
    Text *EnchanInfo = nullptr, *EnchanName = nullptr, *FreeCostTiem = nullptr;
    Node *ReforgeCanvasGroup = nullptr, *EnchantPart = nullptr, *EnchanTips = nullptr, *AddEnchant = nullptr,
         *ReEnchant = nullptr;
    Image* EnchantTypeIcon = nullptr;
    int EnchantIndex = 0;
    std::function<void(int slot)> Action_OnEnchantClick;
    std::function<void(int slot)> Action_OnReforgClick;

    /// Fills it without opening it. With `showOps` the run must stand on an artisan's card.
    void Show(const EnchantAttr* enchantment, int slot, bool showOps);
    void Close();
    void OnEnchantClick() { CallIfSet(Action_OnEnchantClick, EnchantIndex); }
    void OnReforfClick() { CallIfSet(Action_OnReforgClick, EnchantIndex); }

private:
    void OnCreate() override;
};

/// The four enchantment slots of a piece.
class EnchantInfo final : public Behaviour {
public:
    Node* CannotTip = nullptr;
    std::vector<EnchantAttrUnit*> EnchantAttrUnits;
    Node* EnchanDetialOiew = nullptr;
    std::vector<EnchanRangeUnit*> EnchanRangeUnitsArr;
    Quorin::EnchantOPsView* EnchantOPsView = nullptr;
    Button* GoEnchantInfoBtn = nullptr;
    bool ShowEnchantOps = false;

    const EquipPtr& GetEquip() const { return equip; }
    void SetEquip(EquipPtr value);
    void Refresh();
    /// Opens the popup of a slot, unless it has nothing to show.
    void Redo(int slot);
    void ShowEnchDetial(const EnchantAttr& enchantment, Vector2 screenPoint);
    void HideEnchDetial();
    void OnCkickEnchantInfoBtn();

private:
    void OnCreate() override;
    void RefreshPopup();

    EquipPtr equip;
    int curEnchatIndex = 0;
};

/// Its two popups are meant to be moved to the panel around it.
Node& EnchantInfoLayout(EnchantInfo& view);

} // namespace Quorin
