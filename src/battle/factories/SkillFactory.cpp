#include "battle/factories/SkillFactory.h"

#include <fmt/format.h>

#include "battle/rules/Battle.h"
#include "data/GameData.h"
#include "framework/Assert.h"
#include "framework/Log.h"

namespace Quorin {

Skill* SkillFactory::Create(std::string_view id, Warrior* owner) const {
    FC::Assert(owner != nullptr, [&] { return fmt::format("no owner for the skill: {}", id); });
    const Class& type = Find(id);
    // A battle makes some sixty skills and frees them only at its end: they share its blocks where they fit.
    Skill* skill = nullptr;
    if (type.Place) {
        skill = owner->Battle().MakeIn<Skill>(type.Size, type.Alignment,
                                              [&](void* room) { return type.Place(room, owner); });
    }
    if (!skill) skill = owner->Battle().Adopt(type.Create(owner));
    Configure(*skill, type, id);
    return skill;
}

std::unique_ptr<Skill> SkillFactory::CreateUnowned(std::string_view id, Warrior* owner) const {
    const Class& type = Find(id);
    auto skill = type.Create(owner);
    Configure(*skill, type, id);
    return skill;
}

const SkillFactory::Class& SkillFactory::Find(std::string_view id) const {
    const auto* type = Classes.Skills.Find(id);
    FC::Assert(type != nullptr, [&] { return fmt::format("no such a skill: {}", id); });
    return *type;
}

void SkillFactory::Configure(Skill& skill, const Class& type, std::string_view id) {
    skill.ID = id;
    if (const auto* parameters = Cfg(id)) {
        for (const auto& parameter : *parameters) {
            const auto* set = type.Setters.Find(parameter.first);
            FC::Assert(set != nullptr,
                       [&] { return fmt::format("no such a property: {} for Quorin.{}", parameter.first, id); });
            (*set)(skill, parameter.second);
        }
    }
}

const Table<int>* SkillFactory::Cfg(std::string_view id) {
    return GetCfg(id, GameData::Instance().Skills);
}

const Table<BattleEffectInfo>& SkillFactory::BattleEffectInfos() {
    return GameData::Instance().BattleEffects;
}

const BattleEffectInfo* SkillFactory::GetBattleEffectInfo(std::string_view id) {
    return GetCfg(id, BattleEffectInfos());
}

std::unique_ptr<TrialBattleEffect> SkillFactory::CreateBattleEffect(std::string_view id) const {
    auto effect = Classes.BattleEffects.Create(id);
    if (effect) {
        effect->ID = id;
    } else {
        Log::Info(fmt::format("type doesn't exist : {}", id));
    }
    return effect;
}

} // namespace Quorin
