/*
 * Shows a hero's skills as icons, as prices and as full explanations. Both panes end in the same
 * Explain, which fills the texts, the icon and the price from one skill and reports its ID through
 * OnSel. The switching pane keeps the hero's pair of skills and a mode, and a change of hero or
 * mode runs through SetMode, which draws the explanation.
 */
#include "client/widgets/heroes/Skills.h"

#include "battle/frames/ActiveSkill.h"
#include "battle/pve/PatternSkill.h"
#include "battle/text/DisplayValues.h"
#include "client/shell/View.h"
#include "client/shell/input/OpDefine.h"
#include "client/shell/media/ClientRes.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"

namespace Quorin {
namespace {

bool IsPassive(const Skill* skill) {
    return !Is<ActiveSkill>(skill) && !Is<PatternSkill>(skill);
}

// Without a player or player info, descriptions are worked out with an empty set of equipment.
EquipSlots WornInRun() {
    const Player* me = UIExt::Me();
    return me && me->Info ? me->Info->Equipped() : EquipSlots();
}

} // namespace

void SkillIcon::OnCreate() {
    AddShortClickOp(*LongClickBtn, OpDefine::DefaultOpName, [this] { Click(); });
    AddLongClickOp(*LongClickBtn, OpDefine::LongClickSkillBtn, [this] { LongClick(); });
}

void SkillIcon::SetSkill(SkillPtr value) {
    skill = std::move(value);
    // A picture that is still on its way must not outlive a later call without a skill.
    SkillImg->SetEnabled(skill != nullptr);
    ClientRes::SetImg(*SkillImg, skill.get(), *this);
}

bool SkillIcon::IsActivated() const {
    return !ImageUnactivated->GetNode().IsActive();
}

void SkillIcon::SetActivated(bool value) {
    UIExt::SetActive(ImageUnactivated, !value);
}

HeroSkills::HeroSkills(const HeroInfo& hero) {
    // Born skills P1, A1, P2 leave P2 as Passive and A1 as Active, since a later one overwrites
    // its kind.
    for (const SkillPtr& skill : DisplayValues::GetBornSkill(hero)) (IsPassive(skill.get()) ? Passive : Active) = skill;
}

void SkillPrice::Show(const Skill* skill, const HeroInfo& hero) const {
    const auto* active = As<ActiveSkill>(skill);
    EnergyObj->SetActive(active != nullptr);
    if (active) Energy->SetNumber(DisplayValues::GetActiveSkillCost(*active, hero));

    const auto pattern = DisplayValues::ShowPattern(As<PatternSkill>(skill), hero.Runes);
    UIExt::SetActive(Cards, pattern.has_value());
    if (pattern) Cards->SetCards(*pattern);
}

void SkillPane::Explain(const SkillPtr& skill, const HeroInfo& hero) {
    SkillName->SetText(skill ? ClientConfig::SkillName(skill->ID) : "");
    SkillIcon->SetSkill(skill);
    UIExt::SetActive(PassiveSkillInfo, IsPassive(skill.get()));
    UIExt::SetActiveIfNotNull(ActiveSkillInfo, !IsPassive(skill.get()));
    Price.Show(skill.get(), hero);
    Desc->SetText(skill ? DisplayValues::DescWithHeroEquipRune(*skill, hero, WornInRun()) : "");
    // Fires on each explanation of a skill, not just on a click, so setting a hero or a mode also
    // reaches the owner.
    if (skill) CallIfSet(OnSel, skill->ID);
}

void HeroDetailSkillView::SelSkill(const SkillPtr& skill, const HeroInfo& hero) {
    UIExt::Show(this);
    Explain(skill, hero);
}

void HeroDetailSkillView::Close() {
    UIExt::Hide(this);
}

void SkillInfoWithSwitch::SetHeroInfo(HeroInfoPtr hero) {
    // Compared before the move, which empties hero. Pointers are compared, so the same object
    // keeps its mode while its skills are gathered anew.
    const bool same = hero == hi;
    hi = std::move(hero);
    if (hi) skills.emplace(*hi);
    SetMode(same ? mode : SkillMode::Passive);
}

void SkillInfoWithSwitch::SetMode(SkillMode value) {
    mode = value;
    ActiveSkillLabal->SetActive(mode == SkillMode::Active);
    PassiveSkillLabal->SetActive(mode == SkillMode::Passive);
    if (skills) SelSkill(mode == SkillMode::Active ? skills->Active : skills->Passive);
}

void SkillInfoWithSwitch::SelSkill(const SkillPtr& skill) {
    // After the hero is set to null, skills still holds the former pair, and this test keeps it
    // from being explained.
    if (hi) Explain(skill, *hi);
}

} // namespace Quorin
