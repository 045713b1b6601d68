/*
 * Routes the events of battles and runs to the task manager, the achievement manager or both,
 * which it reaches as singletons. Some events are narrowed on the way, to a refresh of one kind of
 * task or to a single achievement. The signed-in player is looked up anew for each event that
 * needs it, and may be null. Counts are copied out by `KeepCounts` and put back by `TakeOver`, so
 * a battle can be resumed from an earlier point.
 */
#include "progression/ProgressObserver.h"

#include "battle/pve/BattlePVE.h"
#include "framework/Assert.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/achievements/TrackedAchievements.h"
#include "progression/requests/ClientCore.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

TaskMannager& Tasks() {
    return TaskMannager::Instance();
}

AchievementMgr& Feats() {
    return AchievementMgr::Instance();
}

// Borrowed from `ClientCore`, and null while it holds no player. Use it at once and do not store
// it.
const Player* Me() {
    return ClientCore::Instance().Me.get();
}

// Bundles the counts of both managers, so that the battle carries them as one opaque `CountsKept`
// and they go back together.
struct ProgressCounts final : CountsKept {
    TaskMannager::BattleCounts Tasks;
    AchievementMgr::BattleCounts Feats;
};

} // namespace

void ProgressObserver::NewBattle(BattlePVE& battle) {
    Tasks().NewBattle(battle);
}

void ProgressObserver::BeforeBattleStart(BattlePVE& battle) {
    Tasks().BeforeBattleStart(battle);
    Feats().ResetOnBattleStart();
}

void ProgressObserver::CheckOnBattleEnd(BattlePVE& battle, const BattleOutcome& outcome) {
    // Without a player or a run the achievements are skipped, yet the tasks are still checked
    // below.
    if (Me() && Me()->Info)
        Feats().CheckOnBattleEnd(*Me()->Info, outcome.BattleType, outcome.Result, outcome.HeroHPPercent);
    Tasks().CheckOnBattleEnd(outcome.Result, battle);
}

void ProgressObserver::SetReplaying(bool on) {
    // Kept here as well as passed on, because the achievement manager is not told of a replay.
    replaying = on;
    Tasks().SetReplaying(on);
}

std::shared_ptr<const CountsKept> ProgressObserver::KeepCounts() {
    auto kept = std::make_shared<ProgressCounts>();
    kept->Tasks = Tasks().KeepBattleCounts();
    kept->Feats = Feats().KeepBattleCounts();
    return kept;
}

void ProgressObserver::TakeOver(BattlePVE& battle, const CountsKept* counts) {
    // The cast gives null both for a null pointer and for counts of another class, so the
    // assertion covers the two cases before `kept` is used.
    const auto* kept = dynamic_cast<const ProgressCounts*>(counts);
    FC::Assert(kept, "a battle taken over without the counts of its point");
    Tasks().TakeOver(battle, kept->Tasks);
    Feats().TakeBack(kept->Feats);
}

void ProgressObserver::ResetOnTurn() {
    Tasks().ResetOnTurn();
}

void ProgressObserver::ResetOnAct() {
    Tasks().ResetOnAct();
}

void ProgressObserver::CheckOnAddWarrior(Battle& battle, Warrior* unit) {
    Feats().CheckOnAddWarrior(Me(), battle, unit);
}

void ProgressObserver::CheckOnWarriorDie(Battle& battle, Warrior* unit) {
    Feats().CheckOnWarriorDie(Me(), battle, unit);
    Tasks().CheckOnWarriorDie(Me(), unit);
}

void ProgressObserver::CheckHeroDie(Hero* hero) {
    Tasks().CheckHeroDie(hero);
}

void ProgressObserver::AllHeroesDead() {
    Tasks().Refresh(InteractType::Get, TaskOBJName::deadHerosTeam);
}

void ProgressObserver::AttackTrigger(int attackID, const AttackerWrap& attacker, AllTargets targets) {
    // Goes straight to one achievement instead of through the manager's checks, so nothing here
    // filters by `Done` or by check point. It merely informs; finishing is left to the checks.
    if (auto* slayer = Feats().GetAchievement<Achievements::Slayer>())
        slayer->AttackTrigger(attackID, attacker, targets);
}

void ProgressObserver::CheckOnAttackEnd(Battle& battle, int attackID, const AttackerWrap& attacker, AllTargets targets,
                                        Skill* skill) {
    Feats().CheckOnAttackEnd(Me(), battle, attackID, attacker, targets, skill);
}

void ProgressObserver::CheckOnBreakChanneling(Channeling* spell) {
    // The only achievement that counts within a battle: an undo must not break the same spell twice.
    if (!replaying) Feats().CheckOnBreakChanneling(spell);
    // Called during a replay too, since the tasks were given the flag by `SetReplaying`.
    Tasks().CheckOnBreakChanneling(spell);
}

void ProgressObserver::MapItemUsed() {
    Tasks().Refresh(InteractType::Reduce, TaskOBJName::terraforming);
}

void ProgressObserver::CatalystTriggered() {
    Tasks().Refresh(InteractType::Get, TaskOBJName::catalyst);
}

void ProgressObserver::CheckOnGetItemInGame(const ITrialElem& item) {
    Feats().CheckOnGetItemInGame(ClientCore::Instance().Profile().Run(), item);
}

void ProgressObserver::CheckOnSelectAwardCard(const std::string& officerID) {
    Feats().CheckOnSelectAwardCard(officerID);
}

void ProgressObserver::CheckOnUseCardFunc(const std::string& cardID) {
    Feats().CheckOnUseCardFunc(cardID);
}

void ProgressObserver::CheckOnSummary(Player& p) {
    // The achievements' end of game hangs on the summary, while `CheckOnGameEnd` below serves the
    // tasks alone. Swapping the two would change when each is counted.
    Feats().CheckOnGameEnd(p);
}

void ProgressObserver::HeroHealthStateChange(HeroHealtyState from, HeroHealtyState to) {
    Tasks().HeroHealthStateChange(from, to);
}

void ProgressObserver::CheckOnGameEnd(Player& p) {
    Tasks().CheckOnGameEnd(p);
}

} // namespace Quorin
