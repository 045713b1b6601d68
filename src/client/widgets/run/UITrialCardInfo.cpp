/*
 * Shows the details of one hero or one piece of equipment, with arrows to step between cards.
 * `SetITrialCardElem` checks the element's type, stores it with the matching `Mode`, and
 * refreshes; the refresh shows one panel and hides the other.
 */
#include "client/widgets/run/UITrialCardInfo.h"

#include <typeinfo>

#include "battle/records/Equip.h"
#include "client/screens/codex/InstructionManager.h"
#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "data/HeroInfo.h"
#include "framework/Assert.h"

namespace Quorin {

void UITrialCardInfo::OnCreate() {
    // The rune's number is dropped, and the hero is read at the time of the click, so the handler
    // stays right when the element changes.
    HeroDetails->OnSelRune = [this](int) { CallIfSet(OnSelRune, HeroDetails->GetHeroInfo()); };
}

void UITrialCardInfo::SetITrialCardElem(TrialElemPtr elem) {
    const ITrialElem* given = elem.get();
    const bool isHero = dynamic_cast<const HeroInfo*>(given) != nullptr;
    // Null fails as well, since both casts then give null. The message tests for it before
    // `typeid` dereferences the pointer.
    FC::Assert(isHero || dynamic_cast<const Equip*>(given),
               std::string("unexpected ITrialCard object ") + (given ? typeid(*given).name() : "null"));
    iTrialCardElem = std::move(elem);
    Mode = isHero ? InfoMode::Hero : InfoMode::Equip;
    Refresh();
}

void UITrialCardInfo::Refresh() {
    RefreshArrowBtns();
    RefreshITrialCardInfo();
}

void UITrialCardInfo::RefreshArrowBtns() {
    ArrowL->SetActive(NeedArrow && Index > 0);
    // With three cards, index 0 shows only the right arrow, 1 shows both and 2 only the left.
    ArrowR->SetActive(NeedArrow && (Index == 0 || Index == 1));
}

void UITrialCardInfo::RefreshITrialCardInfo() {
    UIExt::SetActive(HeroDetails, Mode == InfoMode::Hero);
    UIExt::SetActive(EquipInfo, Mode == InfoMode::Equip);
    if (Mode == InfoMode::Equip) {
        EquipInfo->SetMode(EquipInfo::EquipInfoMode::Normal);
        // The cast matches because `Mode` was chosen from this element's type.
        EquipInfo->SetEquip(std::dynamic_pointer_cast<Equip>(iTrialCardElem));
    } else {
        HeroDetails->SetHeroInfo(std::dynamic_pointer_cast<HeroInfo>(iTrialCardElem));
        // Reached on every refresh that shows a hero, not just the first.
        InstructionManager::TryEnterInstruction("ShowHeroDetail");
    }
}

void UITrialCardInfo::Close() {
    // A set `OnClose` replaces the default, so its handler has to hide the view itself if that is
    // wanted.
    OnClose ? CallIfSet(OnClose) : UIExt::Hide(this);
}

Node& UITrialCardInfoLayout(UITrialCardInfo& view) {
    using namespace Ui;
    return Stack(
        Build(HeroDetailsLayout).Hidden().Bind(view.HeroDetails), Build(EquipInfoLayout).Hidden().Bind(view.EquipInfo),
        RoundButton("Left").At(Anchor::Left, {-112, 0}).Bind(view.ArrowL).OnClick(view, &UITrialCardInfo::ClickArrowL),
        RoundButton("Right").At(Anchor::Right, {112, 0}).Bind(view.ArrowR).OnClick(view, &UITrialCardInfo::ClickArrowR),
        CloseButton().Bind(view.CloseButton).OnClick(view, &UITrialCardInfo::Close));
}

} // namespace Quorin
