/*
 * Helpers that work on skills through their capabilities: aiming and firing, filtering targets,
 * stacking layers and rounds, and telling good statuses from bad. `FireAt` stores the cell that
 * `Target` later reads back, both by way of `Aim`. The team checks read the skill's owner, so they
 * need a skill that has one.
 */
#include "battle/frames/SkillEx.h"

#include <algorithm>
#include <typeinfo>

#include "battle/factories/WarriorFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Hero.h"
#include "framework/math/MU.h"

namespace Quorin::SkillEx {

namespace {

/// Where the skill is aimed; throws as the library's cast would for one that aims at no cell.
template <class S>
auto* Aim(S* skill) {
    auto* aim = As<ISkillWithPosSel>(skill);
    if (!aim) throw std::bad_cast();
    return aim;
}

} // namespace

bool EnemyChecker(const Skill* skill, const BattleMapObj* obj) {
    // A null object, as for an empty cell, or one that is no unit fails the check.
    const auto* unit = As<Warrior>(obj);
    return unit && unit->Team != skill->Owner->Team;
}

bool IsTeammate(const Skill* skill, const BattleMapObj* obj) {
    const auto* unit = As<Warrior>(obj);
    return unit && unit->Team == skill->Owner->Team;
}

std::vector<BattleMapObj*> AllAvaliableTargets(const Skill* skill) {
    // The cast to a reference throws `std::bad_cast` for a skill without a target filter.
    const auto& filter = dynamic_cast<const ISkillWithTargetFilter&>(*skill);
    std::vector<BattleMapObj*> targets;
    skill->Map().ForeachObjs([&](int, int, BattleMapObj* obj) {
        if (filter.TargetFilter(obj)) targets.push_back(obj);
    });
    return targets;
}

void FireAt(ActiveSkill* skill, int x, int y) {
    *Aim(skill) = {x, y};
    // The cell must be stored first, since `Fire` takes no target.
    skill->Fire();
}

Warrior* Target(const Skill* skill) {
    const auto* aim = Aim(skill);
    return skill->Map().GetAt(aim->TX, aim->TY);
}

void ExpandOverlay(ISkillWithOverlays* skill, int layers, int maxLayers) {
    // With 2 layers, 5 more and maximums of 3 and 4, the sum 7 is cut to 4. A negative `layers`
    // takes some away, down to 0.
    skill->SetLayers(MU::Clamp(skill->Layers() + layers, 0, std::max(maxLayers, skill->MaxOverlays)));
    skill->UpdateOwnerAttrs();
}

void ExpandRound(CountDownBuff* buff, int rounds) {
    // With 2 rounds left and a maximum of 4, adding 5 gives 4, while adding 1 leaves 2.
    buff->RoundNum = MU::Clamp(std::max(buff->RoundNum, rounds), 0, buff->MaxRoundNum);
}

bool IsDebuff(const Skill* buff) {
    const auto* status = As<ISkillBuffOrDebuff>(buff);
    return status && status->Debuff;
}

bool IsHelpful(const Skill* buff) {
    const auto* status = As<ISkillBuffOrDebuff>(buff);
    return status && !status->Debuff;
}

bool BornSkillOrBuff(const Skill* skill, const std::function<bool(const Skill*)>& displayable) {
    Warrior* owner = skill->Owner;
    if (!owner) return false;
    // Any owner but a hero is judged by the factory's list of its skills, and `displayable` is not
    // asked.
    if (!Is<Hero>(owner)) return std::ranges::count(WarriorFactoryEx::GetAllSkills(owner), skill) > 0;
    if (skill == owner->PatternSkill() || skill == owner->GetDefaultActiveSkill()) return true;
    return Is<Buff>(skill) && displayable(skill);
}

} // namespace Quorin::SkillEx
