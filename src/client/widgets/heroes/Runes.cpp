/*
 * Shows which rune slots of a hero are locked, unlocked or in use, as a row of icons and as a
 * popup with explanations. A hero set on the container is handed to its children with their
 * position as the slot number, and clicks travel back up through callbacks. Nothing here changes
 * the hero.
 */
#include "client/widgets/heroes/Runes.h"

#include <fmt/format.h>

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "data/HeroInfo.h"

namespace Quorin {
namespace {

// Both are checked, so a slot that is equipped but still locked shows no rune.
bool IsInUse(const HeroInfo& hero, int slot) {
    return hero.RuneUnlocked(slot) && hero.RuneSlotEquipped(slot);
}

} // namespace

void RuneSlot::SetInfo(const HeroInfo* hero, int slot) {
    SlotIndex = slot;
    UIExt::SetActive(SlotIcon, hero != nullptr);
    UIExt::SetActive(RuneIcon, hero && IsInUse(*hero, slot));
    UIExt::SetActive(LockedIcon, hero && !hero->RuneUnlocked(slot));
}

void RuneSlot::Click() {
    CallIfSet(OnClick, std::ref(*this));
}

void RuneIcons::SetHeroInfo(const HeroInfoPtr& hero) {
    for (int index = 0; RuneSlot * slot : Slots) {
        slot->SetInfo(hero.get(), index++);
        slot->OnClick = std::bind_front(&RuneIcons::Sel, this);
    }
}

std::string RuneSlotLocked::FloatingTip() const {
    // The key names one level above the returned one: 9 gives UnlockAt10.
    return ClientConfig::Translation(fmt::format("UnlockAt{}", HeroInfo::GetRuneUnlockLevel(SlotIndex) + 1));
}

void RunePopupDetailsItem::SetIndex(int index) {
    ResMgrEx::SetImg(*RuneImg, fmt::format("UI/TeamInfo/Rune/Rune{}", index + 1), *this);
}

void RunePopupDetailsItem::SetInfo(HeroInfoPtr hero, int slot) {
    heroInfo = std::move(hero);
    LockImg->SlotIndex = slotIndex = slot;
    Refresh();
}

void RunePopupDetailsItem::Refresh() {
    if (!heroInfo) return;
    UIExt::SetActive(RuneImg, IsInUse(*heroInfo, slotIndex));
    EquippedMark->SetActive(IsInUse(*heroInfo, slotIndex));
    UIExt::SetActive(LockImg, !heroInfo->RuneUnlocked(slotIndex));
    Title->SetText(ClientConfig::RuneName(*heroInfo, slotIndex));
    Cost->SetNumber(HeroInfo::RunePoint(slotIndex));
    Desc->SetText(ClientConfig::RuneDesc(*heroInfo, slotIndex));
}

void RunePopup::OnCreate() {
    for (int index = 0; RunePopupDetailsItem * row : RuneDetails) {
        row->SetIndex(index++);
        row->OnClickRune = std::bind_front(&RunePopup::ClickRune, this);
    }
    for (Button* button : {CloseBtn, BgBtn}) AddClickOp(*button, [this] { Click_CloseBtn(); });
    // Names and descriptions are translated texts, so a language change fills the rows again from
    // the stored hero.
    Listen(ClientConfig::Instance().LanguageChanged, &RunePopup::Refresh);
}

void RunePopup::ShowRuneInfo(HeroInfoPtr hero, RuneCallback onClickRune) {
    SetHeroInfo(std::move(hero));
    // Replacing it even with the empty default keeps an earlier callback from firing for this
    // hero.
    OnClickRune = std::move(onClickRune);
}

void RunePopup::SetHeroInfo(HeroInfoPtr hero) {
    heroinfo = std::move(hero);
    // Null leaves the rows as they were, though GetHeroInfo then returns null.
    if (!heroinfo) return;
    for (int slot = 0; RunePopupDetailsItem * row : RuneDetails) row->SetInfo(heroinfo, slot++);
}

void RunePopup::Click_CloseBtn() {
    UIExt::Hide(this);
}

} // namespace Quorin
