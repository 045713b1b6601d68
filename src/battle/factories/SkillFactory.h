#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/factories/EffectRegistry.h"
#include "data/rows/BattleRows.h"
#include "framework/SingleInstance.h"
#include "framework/collections/NameMap.h"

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

    /// An ID's class, its row of the table and the setter of each of the row's numbers, found by name once. Kept
    /// while the registry, the table and the row are as they were; the numbers themselves are read each time.
    struct Resolved {
        const Class* Type = nullptr;
        std::uint64_t ClassesRevision = 0;
        std::uint64_t SettersRevision = 0;
        const Table<Table<int>>* Rows = nullptr;
        std::uint64_t RowsRevision = 0;
        const Table<int>* Row = nullptr;
        std::uint64_t RowRevision = 0;
        std::vector<const SkillRegistry::Setter*> Setters;
    };

    /// Throws for an unknown ID, or a parameter that the class lacks.
    const Resolved& Resolve(std::string_view id) const;
    bool StillHolds(const Resolved& resolved) const;
    /// Gives the skill its ID and the numbers of its row.
    static void Configure(Skill& skill, const Resolved& resolved, std::string_view id);

    /// Each in a place of its own, so that a skill that makes another while it is made keeps what it found. Asked at
    /// every skill and status made, nearly always for an ID it holds.
    mutable NameMap<std::unique_ptr<Resolved>> resolved;
};

} // namespace Quorin
