/*
 * Shows the enchantment slots of a piece and routes clicks on them to two popups. SetEquip stores
 * the piece, and Refresh hands it to the slot units, then refills the operations popup for the
 * slot chosen last. A unit's button comes back through Redo, which picks the slot and opens that
 * popup; a click on the rest of a filled unit goes to ShowEnchDetial, which lists the range for
 * each level. The operations popup only reports its clicks by slot index, so carrying them out
 * falls to whoever sets its callbacks.
 */
#include "client/widgets/equipment/EnchantInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/records/EquipAttr.h"
#include "battle/text/DisplayText.h"
#include "client/shell/View.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/requests/ClientCore.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {
namespace {

struct Quality {
    std::uint32_t Rgb;
    const char* Word;
};
constexpr std::array<Quality, EnchantAttrInfo::MaxEnchantlv> Qualities{{{0x525252, "破损"},
                                                                        {0x37252C, "普通"},
                                                                        {0x408237, "强化"},
                                                                        {0x2184BE, "精良"},
                                                                        {0x9843B9, "稀有"},
                                                                        {0xE27500, "史诗"},
                                                                        {0xFF0000, "传说"}}};

const Quality& QualityAt(int level) {
    // Levels count from 1 and the table from 0: level 1 reads entry 0, level 7 entry 6. Level 0
    // wraps round to a huge index, which at() turns into an exception.
    return Qualities.at(static_cast<std::size_t>(level - 1));
}

std::string IconOfSlot(int slot) {
    return fmt::format("UI/Fate/Enchant/EnchantedIcon{}", slot + 1);
}

const std::string& NameOf(const EnchantAttr& enchantment) {
    return ClientConfig::Localized(enchantment.Info().Name_cn, enchantment.Info().Name_en);
}

int EnchantmentsLeft() {
    // Null when the current card is of another kind, or when there is none, so both cases end in
    // the exception.
    const auto artisan = std::dynamic_pointer_cast<DCElfArtisan>(ClientCore::Instance().Profile().Run().CurrentCard());
    if (!artisan) throw std::logic_error("enchanting is offered away from an artisan");
    return artisan->EnchantTimes;
}

} // namespace

std::string EnchantQuality::Word(int level) {
    const Quality& quality = QualityAt(level);
    // Padding to six digits keeps the leading zeros that a colour with little red would lose.
    // Level 3 gives #408237.
    return fmt::format("<color=#{:06X}>{}</color>", quality.Rgb, ClientConfig::Translation(quality.Word));
}

Color EnchantQuality::ColorOf(int level) {
    return Color::Hex(QualityAt(level).Rgb);
}

void EnchantAttrUnit::OnCreate() {
    AddClickOp(*EnchantBtn, [this] { ClickEnchant(); });
    EnchantBtn->Action_PointerEnter = [this] {
        // The flag is read when the pointer arrives, so the handler follows later calls of SetUnit
        // without being set again.
        if (CanEnchantOps) ShowEnchantTip();
    };
    EnchantBtn->Action_PointerExit = [this] {
        if (CanEnchantOps) HideTip();
    };
}

void EnchantAttrUnit::SetIndex(int index) {
    Index = index;
    ResMgrEx::SetImg(*EnchantedIcon, IconOfSlot(index), *this);
}

void EnchantAttrUnit::SetUnit(const Equip& equip, bool canOperate) {
    CanEnchantOps = canOperate;
    // SetIndex has to come first, since Index picks the entry; at() throws if the piece has no
    // such slot.
    EnchantAttr = equip.EnchantAttrs.at(static_cast<std::size_t>(Index));
    const bool filled = EnchantAttr != nullptr;
    UIExt::SetActive(EnchantedIcon, filled);
    UIExt::SetActive(EnchanName, filled);
    UIExt::SetActive(QualityTxt, filled);
    UIExt::SetActive(NullAttrDes, !filled);
    // An empty slot keeps its button only where it can be worked on, while a filled one keeps it
    // for reading as well.
    UIExt::SetActive(EnchantBtn, filled || canOperate);
    ForgeSign->SetActive(canOperate);
    InfoSign->SetActive(!canOperate);
    // Index doubles as the enum value here, so the order of the slots has to match
    // EnchantAttrType.
    NullAttrDes->SetPhrase(EnumName(static_cast<EnchantAttrType>(Index)) + "Tip");
    filled ? ShowEnchInfo() : EnchanName->SetText("");
}

void EnchantAttrUnit::ShowEnchInfo() {
    EnchanName->SetText(NameOf(*EnchantAttr));
    QualityTxt->SetText(EnchantQuality::Word(EnchantAttr->EnchantLevel()));
}

void EnchantAttrUnit::ShowEnchantTip() {
    UIExt::FloatingTip(*EnchantBtn, EnchantAttr ? "ReEnchantTip" : "AddEnchantTip");
}

void EnchantAttrUnit::HideTip() {
    UIExt::HideFloatingTip();
}

void EnchantAttrUnit::OnPointerClick(const PointerEvent& event) {
    if (EnchantAttr) CallIfSet(Action_Enter, std::cref(*EnchantAttr), event.Position);
}

void EnchanRangeUnit::SetInfo(int levelIndex, const std::string& range) {
    LevelText->SetText(EnchantQuality::Word(levelIndex + 1));
    UIExt::SetActive(info, !range.empty());
    info->SetText(range);
}

void EnchantOPsView::OnCreate() {
    AddClickOp(*BtnEnchant, [this] { OnEnchantClick(); });
    AddClickOp(*BtnReforg, [this] { OnReforfClick(); });
    AddClickOp(*MaskClick, [this] { Close(); });
}

void EnchantOPsView::Show(const EnchantAttr* enchantment, int slot, bool showOps) {
    const bool filled = enchantment != nullptr;
    EnchantIndex = slot;
    if (showOps) FreeCostTiem->SetNumber(EnchantmentsLeft());
    EnchanTips->SetActive(filled);
    ResMgrEx::SetImg(*EnchantTypeIcon, IconOfSlot(slot), *this);
    EnchantPart->SetActive(showOps);
    EnchanName->SetText(filled ? NameOf(*enchantment) : "附魔");
    EnchanInfo->SetText(filled ? DisplayText::Desc(*enchantment) : "");
    AddEnchant->SetActive(!filled);
    ReEnchant->SetActive(filled);
    // The && stops an empty slot before the null pointer is read.
    BtnReforg->SetInteractable(filled && enchantment->Info().enable == 1);
    ReforgeCanvasGroup->Tint.a = filled ? 1 : 0.5f;
}

void EnchantOPsView::Close() {
    UIExt::Hide(this);
}

void EnchantInfo::OnCreate() {
    for (EnchantAttrUnit* unit : EnchantAttrUnits) {
        // The layout only wrote the number; passing it through SetIndex loads the icon that
        // belongs to it.
        unit->SetIndex(unit->Index);
        unit->Action_ClickEnchant = std::bind_front(&EnchantInfo::Redo, this);
        unit->Action_Enter = std::bind_front(&EnchantInfo::ShowEnchDetial, this);
    }
    AddClickOp(*GoEnchantInfoBtn, [this] { OnCkickEnchantInfoBtn(); });
}

void EnchantInfo::SetEquip(EquipPtr value) {
    equip = std::move(value);
    Refresh();
}

void EnchantInfo::Refresh() {
    if (!equip) return;
    CannotTip->SetActive(!equip->Enchantable);
    for (std::size_t slot = 0; EnchantAttrUnit * unit : EnchantAttrUnits) {
        // The list may be shorter than the row of units: a slot past its end counts as unusable,
        // as does one that holds 0.
        const bool usable = slot < equip->EnchantableOP.size() && equip->EnchantableOP[slot] > 0;
        UIExt::SetActive(unit, equip->Enchantable && usable);
        // Units are filled in even when they were just hidden. ShowEnchantOps has to be set before
        // this runs, or they keep the state of the former mode.
        unit->SetUnit(*equip, ShowEnchantOps && usable);
        ++slot;
    }
    RefreshPopup();
}

void EnchantInfo::RefreshPopup() {
    // Runs on every refresh, whether the popup is open or not, so an open one follows a changed
    // piece. With ShowEnchantOps on, even a plain refresh therefore needs an artisan as the
    // current card, because Show asks for the enchantments left.
    const auto& enchantment = equip->EnchantAttrs.at(static_cast<std::size_t>(curEnchatIndex));
    EnchantOPsView->Show(enchantment.get(), curEnchatIndex, ShowEnchantOps);
}

void EnchantInfo::Redo(int slot) {
    curEnchatIndex = slot;
    // The slot is remembered even if the popup stays shut. An empty slot opens it only while
    // enchanting is on offer.
    if (!equip || (!equip->EnchantAttrs.at(static_cast<std::size_t>(slot)) && !ShowEnchantOps)) return;
    UIExt::Show(EnchantOPsView);
    RefreshPopup();
}

void EnchantInfo::ShowEnchDetial(const EnchantAttr& enchantment, Vector2 screenPoint) {
    const EnchantAttrInfo& row = enchantment.Info();
    for (int level = 1; EnchanRangeUnit * unit : EnchanRangeUnitsArr) {
        // A row that is not enabled is never asked for a range; the empty text hides the figures
        // and leaves the word for the level.
        const ValueRange range = row.enable > 0 ? row.GetLevelRange(level) : ValueRange();
        unit->SetInfo(level - 1, row.enable > 0 ? fmt::format("{}-{}", range.Min, range.Max) : "");
        // Only levels within the row's span stay: with a StartLevel of 3 and a maximum of 5, units
        // 3 to 5 are shown.
        UIExt::SetActive(unit, row.StartLevel <= level && level <= row.MaxEffectEnchantLevel());
        ++level;
    }
    EnchanDetialOiew->SetActive(true);
    EnchanDetialOiew->SetWorldPosition(screenPoint);
}

void EnchantInfo::HideEnchDetial() {
    EnchanDetialOiew->SetActive(false);
}

void EnchantInfo::OnCkickEnchantInfoBtn() {
    SideScreens::OpenManualAt("UI", "Enchantment", 0);
}

} // namespace Quorin
