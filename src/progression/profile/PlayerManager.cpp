// Resources, buildings, challenges, the tutorial and hard-core days.

#include "progression/profile/PlayerManager.h"

#include "data/reader/Cells.h"
#include "framework/EventManager.h"
#include "framework/FC.h"
#include "framework/values/Dbase.h"
#include "progression/ProgressionHost.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/Player.h"
#include "progression/run/RequiredRow.h"
#include "progression/run/TrialManager.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

constexpr RaiseRes CostOrder[] = {RaiseRes::Medal, RaiseRes::Cipee, RaiseRes::Hiralion};

// A resource's enum value is its index in the cost, so a cost needs an entry for each of the
// three; a shorter one throws.
int Amount(const PlayerManager::Cost& cost, RaiseRes res) {
    return cost.at(static_cast<std::size_t>(res));
}

} // namespace

void PlayerManager::RaiseOnClient(std::string_view event, const Dbase* payload) const {
    if (OnClient) EventManager::Instance().TriggerEvent(event, payload);
}

bool PlayerManager::CheckRes(const Cost& res, const Player& p) const {
    return std::ranges::all_of(CostOrder, [&](RaiseRes each) { return p.CheckRaiseRes(each, Amount(res, each)); });
}

// Takes the three amounts in turn with no check, so a cost that CheckRes would refuse drives a
// balance below zero. Each step raises ResChange, even for an amount of 0.
void PlayerManager::Pay(const Cost& res, Player& p) {
    for (const RaiseRes each : CostOrder) ConsumeResource(p, each, Amount(res, each));
}

void PlayerManager::GetResource(Player& p, RaiseRes res, int v, bool inBattle) {
    p.GetRaiseRes(res, v);
    // Raised whichever core the manager belongs to, while the task counts below are the client's
    // alone; otherwise one gain would count twice.
    EventManager::Instance().TriggerEvent(EventTypeDefine::ResChange);
    if (!OnClient) return;

    // What comes from a run counts for two goals: 30 cipee with inBattle set refreshes both xibi
    // and battlexibi by 30; without it, only xibi. Medals have no goal here.
    const auto count = [&](TaskOBJName always, TaskOBJName fromRun) {
        TaskMannager::Instance().Refresh(InteractType::Get, always, v);
        if (inBattle) TaskMannager::Instance().Refresh(InteractType::Get, fromRun, v);
    };
    if (res == RaiseRes::Cipee) count(TaskOBJName::xibi, TaskOBJName::battlexibi);
    if (res == RaiseRes::Hiralion) count(TaskOBJName::Hiralion, TaskOBJName::battleHiralion);
}

void PlayerManager::GetResources(Player& p, const IDs& names, const std::vector<int>& amounts) {
    // Names and amounts are paired by position. Too few amounts throw, and the resources granted
    // before that point stay granted.
    for (std::size_t i = 0; i < names.size(); ++i) GetResource(p, ParseEnum<RaiseRes>(names[i]), amounts.at(i));
}

void PlayerManager::ConsumeResource(Player& p, RaiseRes res, int v) {
    p.ConsumeRaiseRes(res, v);
    EventManager::Instance().TriggerEvent(EventTypeDefine::ResChange);
    if (!OnClient) return;

    if (res == RaiseRes::Cipee) TaskMannager::Instance().Refresh(InteractType::Reduce, TaskOBJName::xibi, v);
    if (res == RaiseRes::Hiralion) TaskMannager::Instance().Refresh(InteractType::Reduce, TaskOBJName::Hiralion, v);
}

void PlayerManager::UnLockBuilding(Player& p, const std::string& id) {
    // The early return does more than avoid a duplicate: stocking the armoury twice would set the
    // default pieces where they already are, and that empties their slots.
    if (id.empty() || FC::Contains(p.GetUnLockBuilding(), id)) return;
    // Recorded before the rest, since the default equipment is hidden while the armoury is locked
    // and StockArmory looks through that getter.
    p.UnLockBuilding(id);

    if (const FactionInfo* faction = ConfigManager::Instance().GetFactionInfo(id)) {
        for (const std::string& hero : faction->OriginalHeros()) UnLockHero(p, hero);
        RaiseOnClient(EventTypeDefine::UnLockFaction);
    }
    if (id == EnumName(SceneNameEnum::Armory)) StockArmory(p);

    Dbase payload;
    payload.SetString("id", id);
    RaiseOnClient(EventTypeDefine::UnLockBuilding, &payload);
}

PlayerManager::IDs PlayerManager::GetUnLockBuilding(const Player& p) const {
    return p.GetUnLockBuilding();
}

PlayerManager::IDs PlayerManager::GetUnLockFactionList(const Player& p) const {
    return FC::Select(p.GetUnLockBuilding(),
                      [](const std::string& id) { return ConfigManager::Instance().GetFactionInfo(id) != nullptr; });
}

bool PlayerManager::CheckBuildingUnlocked(const Player& p, SceneNameEnum name) const {
    return FC::Contains(p.GetUnLockBuilding(), EnumName(name));
}

bool PlayerManager::PassFixMode(Player& p, int index) {
    // Passing a challenge again leaves its entry alone, so a reward already taken is not reset to
    // false.
    if (!p.PassFixdModeAndReward.Contains(index)) p.PassFixdModeAndReward.Add(index, false);
    RequiredCom<TrialManager>().ResetGame(p);
    return true;
}

bool PlayerManager::GetFixdModeReward(Player& p, int index) {
    const bool* taken = p.PassFixdModeAndReward.Find(index);
    // Refuses on a hard-core profile, for a challenge with no entry because it was not passed yet,
    // and for a reward already taken.
    if (p.OnHardMode() || !taken || *taken) return false;

    const Cost reward = FC::Map(ChallengeRow(index).GeRewards(), [](const std::string& n) { return Cells::Int(n); });
    for (const RaiseRes res : CostOrder) GetResource(p, res, Amount(reward, res));
    p.PassFixdModeAndReward.Set(index, true);
    return true;
}

void PlayerManager::UnLockMapLv(Player& p, int lv) {
    // Adds bits and clears none: a mask of 1 with an lv of 4 becomes 5.
    p.UnlockedDifficulty |= lv;
}

bool PlayerManager::SetDefaultDifficulty(Player& p, Difficulty diff, int suffering) {
    if (!p.CheckDifficultyUnlocked(diff)) return false;
    p.DefaultDifficulty = diff;
    p.DefaultSufferingLv = suffering;
    return true;
}

void PlayerManager::StartGuide(Player& p, int id) {
    p.GuideID = id;
    RaiseOnClient(EventTypeDefine::StartGuide);
}

void PlayerManager::MoveOnGuide(Player& p) {
    const int next = RequiredRow("guideinfo", ConfigManager::Instance().GuideInfoDic, p.GuideID).nextid;
    // A nextid of 0 marks the last step.
    if (next != 0) {
        StartGuide(p, next);
    } else {
        FinishGuide(p);
    }
}

void PlayerManager::FinishGuide(Player& p) {
    p.GuideFinished = true;
    RaiseOnClient(EventTypeDefine::FinishGuide);
    if (OnClient) {
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::completeguid);
        AchievementMgr::Instance().FinishAchievement(AchievementType::Adventurer);
    }

    // Rows with a Lock of 0 open once the tutorial is over. UnLockBuilding skips what the profile
    // already has, so finishing twice adds nothing to the list.
    for (const auto& [id, faction] : ConfigManager::Instance().FactionInfoDic) {
        if (faction.Lock == 0) UnLockBuilding(p, id);
    }
    for (const auto& [id, building] : ConfigManager::Instance().SceneDic) {
        if (building.Lock == 0) UnLockBuilding(p, id);
    }
    ProgressionHost::Instance().SetPreference("FinishGuide", 1);
}

void PlayerManager::GameDayPass(Player& p) {
    // Throws on a profile without HardCoreInfo. The day moves first, so the effects are added with
    // the new day already counted.
    p.HardCoreInfo.value().DayPass();
    RequiredCom<TrialManager>().AddLastBattleHardCoreEffectDic(p);
}

bool PlayerManager::OnHardCoreMode(const Player& p) const {
    return p.OnHardMode();
}

} // namespace Quorin
