#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class EnchantInfo;

/// Everything about one piece of equipment. Set the mode before the piece; the host listens to the two buttons.
class EquipInfo final : public NetworkedView {
public:
    enum class EquipInfoMode { Normal, Enchant, LevelUp, Exchange };

    Image* Img = nullptr;
    Text *NameTxt = nullptr, *DescTxt = nullptr, *LvTxt = nullptr, *ExchangeCost = nullptr, *UpgradeCost = nullptr;
    UISuperRichText* FunTxt = nullptr;
    Button *ExchangeButt = nullptr, *UpgradeButt = nullptr;
    Node *LvInfo = nullptr, *UpgradeBtns = nullptr, *LevelMax = nullptr;
    EnchantInfo* EncInfo = nullptr;
    // Optional
    Button* IntroduceBtn = nullptr;
    /// A mark for each quality of enchantment, of which those show that the piece can draw.
    std::vector<Node*> EncQualitys;
    Node *EncQualitysObj = nullptr, *EquipLvTip = nullptr;

    EquipInfoMode GetMode() const { return mode; }
    void SetMode(EquipInfoMode value);
    const EquipPtr& GetEquip() const { return equip; }
    void SetEquip(EquipPtr value);
    void Refresh();
    void OnclickIntroduce();

private:
    void OnCreate() override;

    EquipInfoMode mode = EquipInfoMode::Normal;
    EquipPtr equip;
};

/// A piece before and after it was upgraded.
class SuccessPopup final : public Behaviour {
public:
    Image *BeforeImg = nullptr, *AfterImg = nullptr;
    Text *BeforeLevel = nullptr, *AfterLevel = nullptr;
    Action OnEnsure;

    void SetEquipBefore(EquipPtr equip);
    void SetEquipAfter(EquipPtr equip);
    void Refresh();
    void Close() { CallIfSet(OnEnsure); }

private:
    EquipPtr equipBefore;
    EquipPtr equipAfter;
};

/// A panel of 720 by 720. The button to upgrade or exchange hangs 56 below it.
Node& EquipInfoLayout(EquipInfo& view);
Node& SuccessPopupLayout(SuccessPopup& view);

} // namespace Quorin
