/*
 * Translates events from battles, runs and the armoury into calls of Refresh where one hook is not
 * enough to tell what happened. The methods check the circumstances, pick the objective and, where
 * a task may ask for one, pass the level of the hero, faction or item. They report Get events
 * only, and finding the tasks, finishing them and saving are left to Refresh. NewBattle has to
 * come first in a battle, since it subscribes the battle's hooks and forgets the resets of the one
 * before.
 */
#include "battle/pve/BattlePVE.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/ClientCore.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

using enum InteractType;

void TaskMannager::NewBattle(Battle& battle) {
    if (auto* pve = dynamic_cast<BattlePVE*>(&battle)) battleObjectives.Watch(*pve);
    // Cleared for every kind of battle, or KeepBattleCounts would carry over tasks that the
    // previous one reset.
    resetInBattle.clear();
}

void TaskMannager::BeforeBattleStart(const BattlePVE& battle) {
    // A place in the party may be empty, hence the null test.
    const auto bringsPotions = [](const Hero* hero) { return hero && hero->CardType() == "PT"; };
    if (std::ranges::count_if(battle.Heros, bringsPotions) > 2) Refresh(Get, TaskOBJName::threeheartCard);
}

void TaskMannager::CheckOnBattleEnd(WinInfo winner, const Battle& battle) {
    if (winner == WinInfo::Win && battle.RoundNum <= 1) Refresh(Get, TaskOBJName::oneRoundBattleVictory);
}

void TaskMannager::CheckOnWarriorDie(const Player* p, const Warrior* unit) {
    if (Is<BossPart>(unit)) Refresh(Get, TaskOBJName::breakBossPart);
    if (!Is<BossNpc>(unit)) return;
    Refresh(Get, TaskOBJName::breakBoss);
    // Counted on top of breakBoss, and only when the profile has a run whose party is a single
    // hero.
    if (p && p->Info && p->Info->PartySize() == 1) Refresh(Get, TaskOBJName::breakBossByOneHero);
}

void TaskMannager::CheckOnGameEnd(const Player& p) {
    const PlayerManager& rules = ClientCore::Instance().PlayerManager();
    const PlayerInfo& run = p.Run();
    for (const auto& hero : run.HeroIdInParty) {
        // The hero's ID is itself the objective, and the level lets a task ask for a hero of at
        // least that level.
        if (hero) Refresh(Get, *hero, 1, rules.GetHeroLevel(*hero, p));
    }
    if (const std::string faction = run.CurFaction.value_or(""); !faction.empty()) {
        Refresh(Get, faction, 1, rules.GetFactionLevel(faction, p));
    }
    // The hero and faction counts above apply in every mode; only the last count depends on it.
    switch (run.GameMode) {
        case GameMode::Fixed: return Refresh(Get, TaskOBJName::completeFixdMode);
        case GameMode::LastBattle: return Refresh(Get, TaskOBJName::lastEnd);
        case GameMode::Faction: return Refresh(Get, TaskOBJName::gameVictory, 1, static_cast<int>(run.Difficulty));
    }
}

void TaskMannager::CheckOnGetItemInGame(const ITrialElem& item) {
    const auto* piece = dynamic_cast<const Equip*>(&item);
    if (!piece) return;
    switch (piece->EquipType) {
        case EquipType::Trinket: return Refresh(Get, TaskOBJName::decorations, 1, piece->Lv);
        case EquipType::Weapon: return Refresh(Get, TaskOBJName::weapon, 1, piece->Lv);
        case EquipType::Armor: return Refresh(Get, TaskOBJName::armor, 1, piece->Lv);
        // This is a Get event, while drinking in battle is a Reduce, so unlocking a potion never
        // advances a task about using them.
        case EquipType::Potion: return Refresh(Get, TaskOBJName::medicine, 1, piece->Lv);
        case EquipType::nil: return;
    }
}

void TaskMannager::HeroHealthStateChange(HeroHealtyState from, HeroHealtyState to) {
    // The two tests are independent: a hero who goes from Dead straight to Healthy counts for both
    // objectives.
    if (to == HeroHealtyState::Healthy) Refresh(Get, TaskOBJName::healthHeroFormDamge);
    if (from == HeroHealtyState::Dead) Refresh(Get, TaskOBJName::priestReliveHero);
}

void TaskMannager::AfterCheckTerm(const std::string& termID) {
    if (termID.empty()) return;
    for (auto& [id, task] : DicTask) {
        if (!task.DicTastObj.Contains(EnumName(TaskOBJName::diffTerm))) continue;
        // A term that the task has listed is passed over, so reading it again adds nothing until
        // ZeroCounters empties the list.
        if (FC::Contains(task.TaskObjNames, termID)) continue;
        task.TaskObjNames.push_back(termID);
        Refresh(Get, TaskOBJName::diffTerm);
    }
}

void TaskMannager::CheckMaxStatues(const Player& p) {
    constexpr int topLevel = 5;
    const auto levels = p.GetStatueInfos().Values();
    // One statue at level 4 is enough to stop the count.
    if (std::ranges::all_of(levels, [](int level) { return level >= topLevel; })) Refresh(Get, TaskOBJName::maxStatues);
}

} // namespace Quorin
