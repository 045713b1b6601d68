// Statues and officers: what the home base adds to every run.

#include "battle/factories/BattleFactory.h"
#include "framework/EventTypeDefine.h"
#include "framework/FC.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/RequiredRow.h"

namespace Quorin {
namespace {

// `level` is the level being bought, not the one held: a row carries the price of reaching its
// level, and `id` picks the statue within it.
PlayerManager::Cost StatueCost(const std::string& id, int level) {
    return RequiredRow("statueResource", ConfigManager::Instance().StatueUpGradeDic, level).GetStatueRes(id);
}

PlayerManager::Cost OfficerCost(const std::string& id) {
    return RequiredRow("awardCardInfo", ConfigManager::Instance().AwardCardsDic, id).ConsumeMoney();
}

} // namespace

// A fixed-mode run has its statues at the top, whatever the profile holds. Code that buys levels
// passes true for `ignoreFixMode`; otherwise such a run would make a statue look finished.
int PlayerManager::GetStatueLevel(const std::string& id, const Player& p, bool ignoreFixMode) const {
    if (!ignoreFixMode && p.Info && p.Info->GameMode == GameMode::Fixed) return MaxStatueLevel(p);
    return p.GetStatueInfos().At(id);
}

Table<int> PlayerManager::GetStatues(const Player& p, bool ignoreFixMode) const {
    Table<int> statues = p.GetStatueInfos();
    // The loop writes through references into a local copy, so fixed-mode levels reach the caller
    // but not the profile.
    for (auto& [id, level] : statues) level = GetStatueLevel(id, p, ignoreFixMode);
    return statues;
}

int PlayerManager::MaxStatueLevel(const Player&) const {
    return ConfigManager::Instance().StatueUpGradeDic.Count();
}

// The top is tested first because no row lies beyond the last. With 10 rows, level 9 is priced
// from row 10, while level 10 gives `NothingLeft` before row 11 is looked up.
PlayerManager::Verdict PlayerManager::CheckStatueUpGrade(const std::string& id, const Player& p) const {
    const int level = GetStatueLevel(id, p, true);
    return level >= MaxStatueLevel(p) ? NothingLeft : Price(StatueCost(id, level + 1), p);
}

// Makes no check of its own, so ask `CheckStatueUpGrade` first. Payment must precede the change,
// as the price comes from the stored level: going from 2 to 3 pays row 3, but after the change it
// would pay row 4.
int PlayerManager::StatueLevelUp(const std::string& id, Player& p) {
    const int level = GetStatueLevel(id, p, true) + 1;
    PayforStatuesLevelUp(id, p);
    p.ChangeStatueLevel(id, level);
    return level;
}

void PlayerManager::PayforStatuesLevelUp(const std::string& id, Player& p) {
    Pay(StatueCost(id, GetStatueLevel(id, p, true) + 1), p);
}

int PlayerManager::GetIdolEffectValue(const Player& p, const std::string& type, int level) const {
    return BattleFactory::GetIdolEffectValue(p.Info.get(), type, level);
}

int PlayerManager::GetRuneLimit(const Player& p) const {
    const std::string statue = EnumName(StatueEnum::Coin);
    return Player::OriRunePoint + GetIdolEffectValue(p, statue, GetStatueLevel(statue, p));
}

Table<bool> PlayerManager::GetAllOfficer(const Player& p) const {
    Table<bool> officers;
    for (const auto& [id, row] : ConfigManager::Instance().AwardCardsDic) officers.Add(id, CheckUnLockOfficer(id, p));
    return officers;
}

bool PlayerManager::CheckUnLockOfficer(const std::string& id, const Player& p) const {
    return FC::Contains(p.GetUnLockOfficers(), id);
}

PlayerManager::Verdict PlayerManager::GetCheckUnLockOfficerResult(const std::string& id, const Player& p) const {
    return CheckUnLockOfficer(id, p) ? NothingLeft : Price(OfficerCost(id), p);
}

// Repeats the check itself, unlike `StatueLevelUp`: an officer already unlocked or not affordable
// leaves the profile untouched, without an error.
void PlayerManager::UnLockOfficer(const std::string& id, Player& p) {
    if (GetCheckUnLockOfficerResult(id, p) != Affordable) return;
    PayForUnLockOfficer(id, p);
    p.UnLockOffericer(id);
    if (OnClient) AchievementMgr::Instance().CheckOnRaise(p);
}

void PlayerManager::PayForUnLockOfficer(const std::string& id, Player& p) {
    Pay(OfficerCost(id), p);
}

void PlayerManager::SetDefaultOfficer(const std::optional<std::string>& id, Player& p) {
    p.SetDefaultOfficer(id);
    RaiseOnClient(EventTypeDefine::SetDefaultOfficer);
}

std::optional<std::string> PlayerManager::GetDefaultOfficer(const Player& p) const {
    return p.DefaultOfficer();
}

} // namespace Quorin
