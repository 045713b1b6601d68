/*
 * Sorts units, heroes and target lists by AddIndex and looks up who taunts a unit; the lists are
 * taken by value, so a caller's own list keeps its order unless it is moved in.
 */
#include "battle/units/WarriorEx.h"

#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"
#include "battle/units/Hero.h"
#include "framework/BrenkSort.h"

namespace Quorin::WarriorEx {

Warriors SortWarrior(Warriors units) {
    BrenkSort(units, &Warrior::AddIndex);
    return units;
}

std::vector<Hero*> SortWarrior(std::vector<Hero*> heroes) {
    BrenkSort(heroes, &Warrior::AddIndex);
    return heroes;
}

Targets SortWarrior(Targets targets) {
    BrenkSort(targets, [](const TargetInfo& info) { return info.Target->AddIndex; });
    return targets;
}

TargetList SortWarrior(TargetList targets) {
    BrenkSort(targets, [](const TargetWrap& wrap) { return wrap.Target->AddIndex; });
    return targets;
}

std::vector<TargetWrap*> SortWarrior(std::vector<TargetWrap*> targets) {
    BrenkSort(targets, [](const TargetWrap* wrap) { return wrap->Target->AddIndex; });
    return targets;
}

Warrior* TauntBy(const Warrior* unit) {
    // If the buff is still held when its taunter is dead, the answer is null.
    const auto* taunt = As<ISkillWithTaunt>(unit->GetBuffByID("Taunt"));
    return taunt && IsAlive(taunt->TauntBy) ? taunt->TauntBy : nullptr;
}

} // namespace Quorin::WarriorEx
