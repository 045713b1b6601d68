/*
 * Declares one observer that stands on both sides, as the listener of battles and as that of runs,
 * so a single object can be registered for either. It owns no counts: those stay in the managers,
 * and its one field is the replay flag. What `KeepCounts` returns is meant to come back through
 * `TakeOver`, which accepts no other kind of counts.
 */
#pragma once

#include "battle/rules/BattleObserver.h"
#include "progression/run/RunObserver.h"

namespace Quorin {

/// Passes what battles and runs report on to the tasks and the achievements.
class ProgressObserver final : public BattleObserver, public RunObserver {
public:
    void NewBattle(BattlePVE& battle) override;
    void BeforeBattleStart(BattlePVE& battle) override;
    void CheckOnBattleEnd(BattlePVE& battle, const BattleOutcome& outcome) override;
    void SetReplaying(bool on) override;
    // The caller shares ownership of a snapshot that later events do not change.
    std::shared_ptr<const CountsKept> KeepCounts() override;
    void TakeOver(BattlePVE& battle, const CountsKept* counts) override;
    void ResetOnTurn() override;
    void ResetOnAct() override;
    void CheckOnAddWarrior(Battle& battle, Warrior* unit) override;
    void CheckOnWarriorDie(Battle& battle, Warrior* unit) override;
    void CheckHeroDie(Hero* hero) override;
    void AllHeroesDead() override;
    void AttackTrigger(int attackID, const AttackerWrap& attacker, AllTargets targets) override;
    void CheckOnAttackEnd(Battle& battle, int attackID, const AttackerWrap& attacker, AllTargets targets,
                          Skill* skill) override;
    void CheckOnBreakChanneling(Channeling* spell) override;
    void MapItemUsed() override;
    void CatalystTriggered() override;

    void CheckOnGetItemInGame(const ITrialElem& item) override;
    void CheckOnSelectAwardCard(const std::string& officerID) override;
    void CheckOnUseCardFunc(const std::string& cardID) override;
    void CheckOnSummary(Player& p) override;
    void HeroHealthStateChange(HeroHealtyState from, HeroHealtyState to) override;
    void CheckOnGameEnd(Player& p) override;

private:
    // Set by `SetReplaying` and read when channeling is broken, to keep achievements from counting
    // it again.
    bool replaying = false;
};

} // namespace Quorin
