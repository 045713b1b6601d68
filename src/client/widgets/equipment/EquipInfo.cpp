/*
 * Fills the panel for one piece and adapts it to the mode. SetMode switches the buttons, while
 * SetEquip writes the cost and the notice for the highest level, so these are written only for the
 * mode in force at that moment. Refresh writes the rest, hands the piece to the enchantment view
 * and runs again when the language changes. The upgrade popup draws whichever of its two pieces
 * has arrived.
 */
#include "client/widgets/equipment/EquipInfo.h"

#include <algorithm>

#include "battle/records/EquipFactory.h"
#include "battle/text/DisplayText.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"

namespace Quorin {
namespace {

bool HasUpgrade(const Equip& equip) {
    return std::ranges::any_of(EquipFactoryEx::LevelUpEquipIDs(equip), [](const auto& id) { return !id.empty(); });
}

} // namespace

void EquipInfo::OnCreate() {
    if (IntroduceBtn) AddClickOp(*IntroduceBtn, [this] { OnclickIntroduce(); });
    Listen(ClientConfig::Instance().LanguageChanged, &EquipInfo::Refresh);
}

void EquipInfo::SetMode(EquipInfoMode value) {
    mode = value;
    // Stays hidden until SetEquip finds, in LevelUp mode, that the piece has no upgrade.
    LevelMax->SetActive(false);
    UIExt::SetActive(ExchangeButt, mode == EquipInfoMode::Exchange);
    UpgradeBtns->SetActive(mode == EquipInfoMode::LevelUp);
    EncInfo->ShowEnchantOps = mode == EquipInfoMode::Enchant;
}

void EquipInfo::SetEquip(EquipPtr value) {
    equip = std::move(value);
    // A null piece is stored, but the widgets keep what they last showed.
    if (!equip) return;
    if (mode == EquipInfoMode::Exchange) ExchangeCost->SetNumber(Me().Run().ExchangeCost());
    if (mode == EquipInfoMode::LevelUp) {
        UIExt::SetActive(UpgradeButt, HasUpgrade(*equip));
        UpgradeCost->SetNumber(equip->LevelUpCost());
        LevelMax->SetActive(!HasUpgrade(*equip));
    }
    // Has to come before Refresh, which makes EncInfo read this flag. A piece that cannot be
    // enchanted overrides the mode.
    EncInfo->ShowEnchantOps = equip->Enchantable && mode == EquipInfoMode::Enchant;
    Refresh();
}

void EquipInfo::Refresh() {
    if (!equip) return;
    const bool trinket = equip->EquipType == EquipType::Trinket;
    const EquipDesc texts = DisplayText::Desc(*equip);
    ClientRes::SetImg(*Img, *equip, *this);
    NameTxt->SetText(texts.Name);
    DescTxt->SetText(texts.Desc);
    FunTxt->SetText(DisplayText::EquipFuncDesc(*equip));
    LvInfo->SetActive(!trinket);
    LvTxt->SetNumber(equip->Lv);
    UIExt::Show(*EncInfo).SetEquip(equip);

    UIExt::SetActiveIfNotNull(EncQualitysObj, EncInfo->ShowEnchantOps);
    if (EncInfo->ShowEnchantOps) {
        // The index runs from 0: a piece of level 3 gives 2 and shows three marks, while a trinket
        // shows up to seven whatever its level.
        const int last = trinket ? 6 : equip->Lv - 1;
        for (int index = 0; Node * mark : EncQualitys) UIExt::SetActiveIfNotNull(mark, index++ <= last);
    }
    UIExt::SetActiveIfNotNull(EquipLvTip, !trinket);
}

void EquipInfo::OnclickIntroduce() {
    EncInfo->OnCkickEnchantInfoBtn();
}

void SuccessPopup::SetEquipBefore(EquipPtr equip) {
    equipBefore = std::move(equip);
    Refresh();
}

void SuccessPopup::SetEquipAfter(EquipPtr equip) {
    equipAfter = std::move(equip);
    Refresh();
}

void SuccessPopup::Refresh() {
    const auto show = [this](const EquipPtr& equip, Image& picture, Text& level) {
        if (!equip) return;
        ClientRes::SetImg(picture, *equip, *this);
        level.SetNumber(equip->Lv);
    };
    show(equipBefore, *BeforeImg, *BeforeLevel);
    show(equipAfter, *AfterImg, *AfterLevel);
}

} // namespace Quorin
