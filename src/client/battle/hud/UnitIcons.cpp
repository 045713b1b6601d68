/*
 * Fills the small icons of a unit's panel from battle objects and supplies the texts of their
 * tips. An icon keeps a pointer to its buff or skill, so a tip is worded from the state at the
 * time it is asked for, while sprites and numbers change only when the setter is called again.
 */
#include "client/battle/hud/UnitIcons.h"

#include <fmt/format.h>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/SkillWording.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/widgets/Widget.h"
#include "data/ClientConfig.h"

namespace Quorin {

void BuffIcon::SetBuff(Buff& value) {
    buff = &value;
    // Only a buff that counts layers shows a number; on others the label is hidden.
    const auto* layered = As<ISkillWithOverlays>(buff);
    UIExt::SetActive(Num, layered != nullptr);
    if (layered) Num->SetNumber(layered->Layers());
    Icon->SetSprite(ClientRes::Icon(value));
}

// Needs an earlier `SetBuff`, as the pointer starts out null.
std::string BuffIcon::FloatingTip() const {
    return SkillWording::BuffTip(*buff);
}

void TinySkillIconInBattle::SetSkill(Skill* value) {
    skill = value;
    SkillIcon->SetSprite(skill ? ClientRes::Icon(*skill) : "");
    const auto* counter = As<ISkillWithCountNum>(skill);
    UIExt::SetActive(RelativeBuffLayers, counter != nullptr);
    if (counter) RelativeBuffLayers->SetNumber(counter->CountNum);
    // The type tests come first, so `Owner` is read only from a skill that has passed one of them.
    CardImgsContainer->SetActive((Is<ActiveSkill>(skill) || Is<PatternSkill>(skill)) && Is<Hero>(skill->Owner));
}

void SkillIconArea::OnCreate() {
    ClickBtn = &GetNode().GetOrAdd<Button>();
    AddClickOp(*ClickBtn, [this] { CallIfSet(Action_Click); });
}

std::string ShowAttackTypeDesc::FloatingTip() const {
    return ClientConfig::Translation("AttackType" + AttackType);
}

std::string DamageTypeInfo::FloatingTip() const {
    return ClientConfig::Translation("DamageTypeInfo");
}

std::string RangeInfo::FloatingTip() const {
    return ClientConfig::Translation("RangeInfo");
}

void ShowCardPattern(const std::vector<Image*>& images, const std::vector<std::string_view>& pattern) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        // With five images and a pattern of three, images 0 to 2 get emblems and 3 and 4 are
        // hidden. Entries beyond the last image are ignored.
        UIExt::SetActive(images[i], i < pattern.size());
        if (i < pattern.size()) images[i]->SetSprite(fmt::format("UI/CardType/{}Icon", pattern[i]));
    }
}

} // namespace Quorin
