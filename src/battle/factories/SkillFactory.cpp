/*
 * Turns an ID into a skill that carries its numbers. `Resolve` finds the class, the table row and
 * the row's setters by name and remembers them under the ID; the skill is then built, and
 * `Configure` runs the setters on it. A remembered entry is compared with the current revisions at
 * every request and rebuilt when one differs. Battle effects take a shorter path, with no cache
 * and no table numbers.
 */
#include "battle/factories/SkillFactory.h"

#include <fmt/format.h>

#include "battle/rules/Battle.h"
#include "data/GameData.h"
#include "framework/Assert.h"
#include "framework/Log.h"

namespace Quorin {

Skill* SkillFactory::Create(std::string_view id, Warrior* owner) const {
    FC::Assert(owner != nullptr, [&] { return fmt::format("no owner for the skill: {}", id); });
    const Resolved& found = Resolve(id);
    const Class& type = *found.Type;
    // A battle makes some sixty skills and frees them only at its end: they share its blocks where they fit.
    Skill* skill = nullptr;
    // Without a `Place`, or when `MakeIn` gives null, the skill is made on its own and adopted by
    // the battle below.
    if (type.Place) {
        skill = owner->Battle().MakeIn<Skill>(type.Size, type.Alignment,
                                              [&](void* room) { return type.Place(room, owner); });
    }
    if (!skill) skill = owner->Battle().Adopt(type.Create(owner));
    Configure(*skill, found, id);
    return skill;
}

std::unique_ptr<Skill> SkillFactory::CreateUnowned(std::string_view id, Warrior* owner) const {
    const Resolved& found = Resolve(id);
    auto skill = found.Type->Create(owner);
    Configure(*skill, found, id);
    return skill;
}

const SkillFactory::Resolved& SkillFactory::Resolve(std::string_view id) const {
    auto* known = resolved.Find(id);
    if (known && StillHolds(**known)) return **known;

    // Filled in apart from the cache, so a lookup that throws leaves the earlier entry as it was.
    Resolved fresh;
    fresh.Type = Classes.Skills.Find(id);
    FC::Assert(fresh.Type != nullptr, [&] { return fmt::format("no such a skill: {}", id); });
    fresh.ClassesRevision = Classes.Skills.Classes().Revision();
    fresh.SettersRevision = fresh.Type->Setters.Revision();
    fresh.Rows = &GameData::Instance().Skills;
    fresh.RowsRevision = fresh.Rows->Revision();
    fresh.Row = Cfg(id);
    if (fresh.Row) {
        fresh.RowRevision = fresh.Row->Revision();
        // Setters are stored in the row's own order, because `Configure` pairs them with the row
        // by position.
        for (const auto& parameter : *fresh.Row) {
            const auto* set = fresh.Type->Setters.Find(parameter.first);
            FC::Assert(set != nullptr,
                       [&] { return fmt::format("no such a property: {} for Quorin.{}", parameter.first, id); });
            fresh.Setters.push_back(set);
        }
    }
    // Overwritten in place: a reference handed out earlier still points to this entry, but now
    // sees the new contents.
    if (known) return **known = std::move(fresh);
    return *resolved.Set(id, std::make_unique<Resolved>(std::move(fresh)));
}

bool SkillFactory::StillHolds(const Resolved& known) const {
    // A class added may have moved the others; a table changed or made anew may have moved its rows. The row is
    // looked at only once its table is known to hold it still.
    const auto& rows = GameData::Instance().Skills;
    // The order matters for the class as well: `Type` is followed only after the class revision
    // has matched.
    return known.ClassesRevision == Classes.Skills.Classes().Revision() &&
           known.SettersRevision == known.Type->Setters.Revision() && known.Rows == &rows &&
           known.RowsRevision == rows.Revision() && (!known.Row || known.RowRevision == known.Row->Revision());
}

void SkillFactory::Configure(Skill& skill, const Resolved& found, std::string_view id) {
    skill.ID = id;
    // A skill without a row is valid and keeps the values its class gave it.
    if (!found.Row) return;
    auto set = found.Setters.begin();
    // Row and setters advance together: for a row of A = 3 and B = 5, the first setter gets 3 and
    // the second gets 5. The revision checks in `StillHolds` keep the two the same length.
    for (const auto& parameter : *found.Row) (**set++)(skill, parameter.second);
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
