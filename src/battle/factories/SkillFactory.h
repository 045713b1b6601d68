#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "battle/factories/EffectRegistry.h"
#include "data/rows/BattleRows.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// Makes skills, buffs and run effects from their IDs, with their numbers from the current `GameData`.
class SkillFactory : public SingleInstance<SkillFactory> {
public:
    explicit SkillFactory(EffectRegistry classes) : Classes(std::move(classes)) {}

    EffectRegistry Classes;

    /// The owner's battle keeps the skill. Throws for an unknown ID, or a table parameter that the class lacks.
    Skill* Create(std::string_view id, Warrior* owner) const;
    /// The same outside any battle, for a screen that describes the skill.
    std::unique_ptr<Skill> CreateUnowned(std::string_view id, Warrior* owner = nullptr) const;
    /// The skill's row of the table, or null.
    static const Table<int>* Cfg(std::string_view id);

    static const Table<BattleEffectInfo>& BattleEffectInfos();
    static const BattleEffectInfo* GetBattleEffectInfo(std::string_view id);
    /// Null, after a line in the log, for an unknown ID.
    std::unique_ptr<TrialBattleEffect> CreateBattleEffect(std::string_view id) const;

private:
    using Class = SkillRegistry::Class;

    /// Throws for an unknown ID.
    const Class& Find(std::string_view id) const;
    /// Gives the skill its ID and the numbers of its row.
    static void Configure(Skill& skill, const Class& type, std::string_view id);
};

} // namespace Quorin
