#pragma once

#include <memory>

#include "battle/Forward.h"
#include "battle/damage/Wraps.h"

namespace Quorin {

struct BattleOutcome;

/// What the counts stood at, at one point of a battle.
class CountsKept {
public:
    virtual ~CountsKept() = default;
};

/// What the rules report to tasks and achievements. It only watches: nothing here may change the battle. What a hook
/// already tells is not repeated here; an observer subscribes to those in `NewBattle`.
class BattleObserver {
public:
    virtual ~BattleObserver() = default;

    /// Ignores everything.
    static BattleObserver& None();

    virtual void NewBattle(BattlePVE&) {}
    /// The party is placed and the player is about to see the battle.
    virtual void BeforeBattleStart(BattlePVE&) {}
    virtual void CheckOnBattleEnd(BattlePVE&, const BattleOutcome&) {}
    /// While an undo plays the earlier operations again, everything is reported a second time.
    virtual void SetReplaying(bool) {}
    /// For an undo that hands over a battle kept one operation behind instead of replaying: the counts now, and,
    /// for the battle that takes over, the counts of that point, left as a replay up to there would leave them.
    virtual std::shared_ptr<const CountsKept> KeepCounts() { return nullptr; }
    virtual void TakeOver(BattlePVE&, const CountsKept*) {}

    /// Any team's turn starts.
    virtual void ResetOnTurn() {}
    /// A unit's acted mark is cleared.
    virtual void ResetOnAct() {}

    virtual void CheckOnAddWarrior(Battle&, Warrior*) {}
    virtual void CheckOnWarriorDie(Battle&, Warrior*) {}
    /// At the battle's end: for each dead member of the party, and then once if none is alive.
    virtual void CheckHeroDie(Hero*) {}
    virtual void AllHeroesDead() {}

    /// The targets are settled and still unhurt. Attacks nest; `attackID` pairs this with its end.
    virtual void AttackTrigger(int /*attackID*/, const AttackerWrap&, AllTargets) {}
    virtual void CheckOnAttackEnd(Battle&, int /*attackID*/, const AttackerWrap&, AllTargets, Skill*) {}
    virtual void CheckOnBreakChanneling(Channeling*) {}

    /// The player paid card usage for a map item.
    virtual void MapItemUsed() {}
    virtual void CatalystTriggered() {}
};

} // namespace Quorin
