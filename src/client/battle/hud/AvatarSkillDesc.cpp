/*
 * Fills a scrolling list with descriptions of skills, trial effects or channelings. Each setter of
 * the list clears it and then builds one new item per entry, and the item picks icon, wording and
 * extra areas by the kind of its entry.
 */
#include "client/battle/hud/AvatarSkillDesc.h"

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/SkillEx.h"
#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/text/DisplayText.h"
#include "battle/text/DisplayValues.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/SkillWording.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "engine/ui/Builders.h"
#include "engine/ui/ScrollView.h"

namespace Quorin {
namespace {

// A buff counts as a status only if BornSkillOrBuff rejects it; other buffs are described like
// skills.
bool IsStatus(const Skill* skill) {
    return Is<Buff>(skill) && !SkillEx::BornSkillOrBuff(skill, DisplayValues::Displable);
}

} // namespace

// Mostly shows areas without hiding the rest, so it counts on a freshly built item. Do not call it
// twice on the same one.
void AvatarSkillDescItem::SetSkill(Skill& skill) {
    // A pattern skill may also be a buff, but it needs the skill layout below for its cards.
    if (IsStatus(&skill) && !Is<PatternSkill>(&skill)) {
        UIExt::Hide(SkillIconImg);
        ClientRes::SetImg(UIExt::Show(*BuffIconImg), &skill, *this);
        Name->SetText(DisplayText::BuffName(*As<Buff>(&skill)));
        Desc->SetText(DisplayText::BuffDesc(*As<Buff>(&skill)));
        return;
    }

    ClientRes::SetImg(*SkillIconImg, &skill, *this);
    Name->SetText(DisplayText::Name(skill));
    Desc->SetText(SkillWording::Desc(skill));
    if (auto* active = As<ActiveSkill>(&skill)) {
        // The active area is for heroes only, while the energy cost is filled in for any owner.
        ActiveArea->SetActive(Is<Hero>(skill.Owner));
        UIExt::Show(EnergyObj);
        EnergyCost->SetNumber(skill.BT().GetSkillCost(skill.Owner, active).Cost.Amount);
    } else if (const auto* pattern = As<PatternSkill>(&skill)) {
        UIExt::Show(ActiveArea);
        UIExt::Show(CardIconContainer);
        ShowCardPattern(CardIcons, pattern->CardsPattern());
    } else {
        UIExt::Show(PassiveArea);
    }
}

void AvatarSkillDescItem::SetTrial(const TrialBattleEffect& effect) {
    ClientRes::SetImg(*SkillIconImg, &effect, *this);
    Name->SetText(SkillWording::Name(effect));
    Desc->SetText(SkillWording::Desc(effect));
}

void AvatarSkillDescItem::SetChanneSKills(const Channeling& channel) {
    ClientRes::SetImg(*SkillIconImg, &channel, *this);
    Name->SetText(SkillWording::ChannelName(channel));
    Desc->SetText(SkillWording::ChannelDesc(channel));
}

// Skips null entries and statuses whose icon is not to be displayed. The cast to Buff relies on
// IsStatus having been true.
void AvatarSkillDesc::SetSkills(const std::vector<Skill*>& skills) {
    Clear();
    for (Skill* skill : skills)
        if (skill && (!IsStatus(skill) || DisplayValues::BuffIconDisplable(*As<Buff>(skill))))
            AddItem().SetSkill(*skill);
}

// Unlike SetSkills, this and SetChannelings dereference each entry unchecked, so the lists must
// hold no null.
void AvatarSkillDesc::SetTrialEffects(const Effects& effects) {
    Clear();
    for (const auto& effect : effects) AddItem().SetTrial(*effect);
}

void AvatarSkillDesc::SetChannelings(const std::vector<Channeling*>& channels) {
    Clear();
    for (const Channeling* channel : channels) AddItem().SetChanneSKills(*channel);
}

void AvatarSkillDesc::Clear() {
    ItemContainer->DestroyChildren();
    // Otherwise a new list could open at the position to which the old one was scrolled.
    MaskRect->ScrollToStart();
}

// The item belongs to ItemContainer, so do not keep the reference beyond the next Clear.
AvatarSkillDescItem& AvatarSkillDesc::AddItem() {
    return Ui::Build(AvatarSkillDescItemLayout).Into(*ItemContainer).Get<AvatarSkillDescItem>();
}

} // namespace Quorin
