/*
 * Draws a hero or a piece of equipment on the same card. `SetElem` stores the element and
 * `Refresh` finds out its kind, switches the matching frame and picture on and the others off, and
 * lets the matching `Show` fill in the details. A change of language runs `Refresh` again.
 * Selection, default mark and greying are set separately and survive a refresh.
 */
#include "client/widgets/cards/UIHeroOrEquipCard.h"

#include "battle/records/Equip.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"
#include "data/HeroInfo.h"

namespace Quorin {

void UIHeroOrEquipCard::OnCreate() {
    AddClickOp(*CardBtn, [this] { ClickCardBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &UIHeroOrEquipCard::Refresh);
}

void UIHeroOrEquipCard::SetElem(TrialElemPtr value) {
    elem = std::move(value);
    Refresh();
}

void UIHeroOrEquipCard::SetSelected(bool value) {
    selected = value;
    // At 0.9 a card of 260 by 360 appears as 234 by 324.
    GetNode().SetScale(selected ? 1 : 0.9f);
}

void UIHeroOrEquipCard::SetDefault(bool value) {
    DefaultObj->SetActive(value);
}

void UIHeroOrEquipCard::SetUnProduction(bool value) {
    BlackMask->SetActive(value);
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>(true)) graphic->Grey = value;
}

void UIHeroOrEquipCard::Refresh() {
    // An empty element leaves the card as it was and does not clear it.
    if (!elem) return;
    const auto* hero = dynamic_cast<const HeroInfo*>(elem.get());
    const auto* equip = dynamic_cast<const Equip*>(elem.get());
    // Both kinds are switched each time, so a card that changes from hero to equipment keeps no
    // hero parts on show.
    HeroFrame->SetActive(hero != nullptr);
    UIExt::SetActive(HeroImage, hero != nullptr);
    EquipFrame->SetActive(equip != nullptr);
    UIExt::SetActive(EquipImage, equip != nullptr);
    if (hero) Show(*hero);
    if (equip) Show(*equip);
}

void UIHeroOrEquipCard::Show(const HeroInfo& hero) {
    // Hero levels count from zero, so `Lv` 0 shows as 1. Equipment shows its `Lv` unchanged.
    Level->SetNumber(hero.Lv + 1);
    Name->SetText(ClientConfig::Name(hero));
    ResMgrEx::SetImg(*CommandCard, "UI/Cards/Card" + hero.CurrentCardType(), *this);
    UIExt::SetActive(SubCommandCard, hero.ExtraBattleCardUnlocked());
    ResMgrEx::SetImg(*SubCommandCard, "UI/Cards/SubCommand" + hero.AnotherCardType(), *this);
    ResMgrEx::SetImg(*Bg, "UI/Cards/HeroCardBg", *this);
    // Position and scale are specific to the hero and are applied in the callback, together with
    // the new picture. The ID is copied because the reference to the hero need not last until
    // then.
    ClientRes::SetImg(*HeroImage, hero, *this, [this, id = hero.ID] {
        HeroImage->GetNode().SetAnchoredPosition(ClientRes::CardOffset(id));
        HeroImage->GetNode().SetScale(ClientRes::CardScale(id));
    });
}

void UIHeroOrEquipCard::Show(const Equip& equip) {
    Level->SetNumber(equip.Lv);
    Name->SetText(ClientConfig::EquipDescOf(equip.ID).Name);
    ResMgrEx::SetImg(*EquipType, "UI/Cards/Card" + EnumName(equip.EquipType), *this);
    ResMgrEx::SetImg(*Bg, "UI/Cards/EquipCardBg", *this);
    ClientRes::SetImg(*EquipImage, equip, *this);
}

} // namespace Quorin
