#pragma once

#include "battle/Forward.h"
#include "battle/damage/Wraps.h"
#include "progression/tasks/TaskEnums.h"

namespace Quorin {

class TaskMannager;

/// Turns what a battle's hooks tell into counts. The hooks have no word for the rest, which battles report through
/// `ProgressObserver`.
class BattleObjectives {
public:
    explicit BattleObjectives(TaskMannager& tasks) : tasks(tasks) {}

    /// For the life of the battle, which must not be played on once this object is gone.
    void Watch(BattlePVE& battle);

private:
    void Fireskill(Warrior* unit, ActiveSkill* skill);
    void FirePaSkill();
    void PatternMatch(PatternSkill* skill);
    void GetDrugEffect(Warrior* unit, const std::vector<BattleCard*>& cards);
    void AfterCardsConsumed(Warrior* unit, const Path& path, const std::vector<BattleCard*>& cards);
    void AfterAddEn(int change);
    void AfterAttack(AttackerWrap& attacker, TargetWrap* main, TargetSpan additional);
    void AfterCalDamage(AttackerWrap& attacker, TargetWrap& target, DamageMap& basic, DamageMap& armAndRes);
    void AfterDamage(AttackerWrap* attacker, TargetWrap& target);
    void AfterDotDamage(DotDamageDebuff* debuff);
    void AfterAddBuff(Buff* buff);
    void BeforeWarriorDying(Warrior* unit);

    void Count(TaskOBJName objective, int value = 1, int level = 0);
    void CountSpent(TaskOBJName objective, int value = 1);

    TaskMannager& tasks;
};

} // namespace Quorin
