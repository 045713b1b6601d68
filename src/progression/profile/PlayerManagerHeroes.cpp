// Factions, their heroes, and the inn.

#include "framework/EventTypeDefine.h"
#include "framework/FC.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/RequiredRow.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

// Fails with `complaint` plus the faction's name when the config has no such row, so a caller that
// gets a reference can use it. Some callers drop the result and want only the check.
const FactionInfo& RequireFaction(const std::string& faction, const std::string& complaint) {
    const FactionInfo* row = ConfigManager::Instance().GetFactionInfo(faction);
    FC::Assert(row != nullptr, complaint + faction);
    return *row;
}

// An empty ID and a hero without a faction both fail here, before the result is dereferenced.
std::string FactionOf(const std::string& heroID) {
    const auto faction = ConfigManager::Instance().GetHeroFaction(heroID);
    FC::Assert(!heroID.empty() && faction, "can not find herofaction,hero = " + heroID + " faction = ");
    return *faction;
}

PlayerManager::Cost FactionCost(const std::string& faction, int level) {
    RequireFaction(faction, "error faction ");
    return ConfigManager::Instance().GetFactionUpGradeConsume(faction, level);
}

PlayerManager::Cost RoomCost(int room) {
    return RequiredRow("innResource", ConfigManager::Instance().InnUpGradeDic, room).ConsumeMoney();
}

// Bounds a faction level to what a hero can have: -2 becomes 0, and anything above
// `HeroInfo::MaxLv` becomes `HeroInfo::MaxLv`.
int AsHeroLevel(int factionLevel) {
    return std::clamp(factionLevel, 0, HeroInfo::MaxLv);
}

} // namespace

// The first obstacle decides the verdict: a locked faction is reported as locked even when its
// price could not be paid either. The top is judged by the level stored in the profile, not by a
// level that the run imposes.
PlayerManager::FactionVerdict PlayerManager::CheckFactionUPGrage(const std::string& faction, const Player& p) const {
    RequireFaction(faction, "error faction check ,factionid = ");
    if (!FC::Contains(p.GetUnLockBuilding(), faction)) return FactionLocked;
    if (p.GetFactionsLevel().At(faction) >= MaxFactionLevel(faction)) return FactionAtTop;
    return CheckUpGradeResource(faction, p) ? FactionAffordable : FactionTooPoor;
}

bool PlayerManager::CheckUpGradeResource(const std::string& faction, const Player& p) const {
    RequireFaction(faction, "error faction ");
    const int next = GetFactionLevel(faction, p) + 1;
    // A run that summons heroes at the top level asks for a level that has no price.
    return next <= MaxFactionLevel(faction) && CheckRes(FactionCost(faction, next), p);
}

// Raises the level before paying, the reverse of `StatueLevelUp`, because `PayForFactionUpGrade`
// prices the level now held. Without a run that sets its own level, going from 2 to 3 pays the
// price of 3; paying first would charge the price of 2. Affordability is not checked here, so ask
// `CheckFactionUPGrage` before.
int PlayerManager::FactionLevelUP(const std::string& faction, Player& p) {
    RequireFaction(faction, "error faction lvup, id = ");
    const int level = p.FactionLevelUp(faction);
    PayForFactionUpGrade(faction, p);
    if (OnClient) {
        AchievementMgr::Instance().CheckOnRaise(p);
        const auto heroes = static_cast<int>(GetFactionUnlockedHeros(p, faction).size());
        // Tasks are told the level plus one: a faction that has just reached 3 is reported as 4.
        // For heroes the level is bounded first, then raised by one.
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::hero, heroes, AsHeroLevel(level) + 1);
        TaskMannager::Instance().Refresh(InteractType::Get, faction, 1, level + 1);
    }
    return level;
}

void PlayerManager::PayForFactionUpGrade(const std::string& faction, Player& p) {
    Pay(FactionCost(faction, GetFactionLevel(faction, p)), p);
}

// A `SummonHeroLv` other than -1 overrides the stored level of whichever faction is asked for, as
// long as the run is there. Hero levels derive from this, so they follow the override too.
int PlayerManager::GetFactionLevel(const std::string& faction, const Player& p) const {
    RequireFaction(faction, "error faction GetFactionLevel");
    if (p.Info && p.Info->SummonHeroLv != -1) return p.Info->SummonHeroLv;
    return p.GetFactionsLevel().At(faction);
}

int PlayerManager::GetFactionHeroLevel(const std::string& faction, const Player& p) const {
    return AsHeroLevel(GetFactionLevel(faction, p));
}

int PlayerManager::MaxFactionLevel(const std::string&) const {
    return HeroInfo::MaxLv;
}

int PlayerManager::GetHeroLevel(const std::string& heroID, const Player& p) const {
    return GetFactionHeroLevel(FactionOf(heroID), p);
}

// Lists locked heroes as well, with false as their value; `GetFactionUnlockedHeros` keeps just the
// true ones. Without a filter it walks the values of `FactionEnum`, so a value whose name has no
// config row fails in `RequireFaction`.
Table<bool> PlayerManager::GetFactionUnLockHeros(const Player& p, const FactionFilter& faction) const {
    Table<bool> heros;
    if (faction) {
        AddFactionHero(p, *faction, heros);
    } else {
        for (const FactionEnum each : EnumValues<FactionEnum>()) AddFactionHero(p, EnumName(each), heros);
    }
    return heros;
}

void PlayerManager::AddFactionHero(const Player& p, const std::string& faction, Table<bool>& heros) const {
    for (const std::string& hero : RequireFaction(faction, "faild find faction data").GetAllHeros()) {
        heros.Set(hero, !CheckHeroLocked(hero, p));
    }
}

PlayerManager::IDs PlayerManager::GetFactionUnlockedHeros(const Player& p, const FactionFilter& faction) const {
    IDs unlocked;
    for (const auto& [hero, isUnlocked] : GetFactionUnLockHeros(p, faction)) {
        if (isUnlocked) unlocked.push_back(hero);
    }
    return unlocked;
}

PlayerManager::IDs PlayerManager::GetUnLockHeros(const Player& p) const {
    return p.GetUnLockHeros();
}

bool PlayerManager::CheckHeroLocked(const std::string& heroID, const Player& p) const {
    return !FC::Contains(p.GetUnLockHeros(), heroID);
}

void PlayerManager::UnLockHero(Player& p, const std::string& id) {
    // An empty ID or a hero already unlocked ends here, so a repeated unlock neither counts
    // towards tasks nor raises the event again.
    if (id.empty() || !CheckHeroLocked(id, p)) return;
    p.UnLockHero(id);
    if (OnClient) TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::hero, 1, GetHeroLevel(id, p) + 1);
    RaiseOnClient(EventTypeDefine::UnLockHero);
}

bool PlayerManager::SetDefaultFaction(Player& p, const std::string& faction) {
    if (!FC::Contains(GetUnLockFactionList(p), faction)) return false;
    p.DefaultFaction = faction;
    return true;
}

// All or nothing: one locked hero refuses the whole list and leaves the old party in place. An
// empty list passes and clears the faction's default party.
bool PlayerManager::SetDefaultHeros(Player& p, const std::string& faction, IDs heros) {
    if (std::ranges::any_of(heros, [&](const std::string& hero) { return CheckHeroLocked(hero, p); })) return false;
    p.DefaultHeros.Set(faction, std::move(heros));
    return true;
}

// Works as a toggle on the party of the hero's own faction: a hero already in it is taken out,
// another is added at the end.
bool PlayerManager::SetDefaultHeros(Player& p, const std::string& heroID) {
    if (CheckHeroLocked(heroID, p)) return false;
    IDs& party = p.DefaultHeros[FactionOf(heroID)];
    // Removal comes before the size test, so that a hero can still be taken out of a full party.
    if (std::erase(party, heroID) > 0) return true;
    if (std::ssize(party) >= PlayerInfo::HeroNum) return false;
    party.push_back(heroID);
    return true;
}

// The inn's level is its number of rooms, so there is no separate value to keep in step.
int PlayerManager::GetInnLevel(const Player& p) const {
    return p.GetInnRoomsAndHeros().Count();
}

int PlayerManager::MaxInnLevel(const Player&) const {
    return ConfigManager::Instance().InnUpGradeDic.Count();
}

// Prices the next room: with 2 rooms it looks up row 3. A full inn gives `NothingLeft` without a
// lookup past the last row.
PlayerManager::Verdict PlayerManager::CheckInnLevelUp(const Player& p) const {
    return GetInnLevel(p) >= MaxInnLevel(p) ? NothingLeft : Price(RoomCost(GetInnLevel(p) + 1), p);
}

// Pays before adding the room, since the price is derived from the room count. With 2 rooms this
// charges for room 3; in the other order it would ask for room 4.
int PlayerManager::UnLockInnRoom(Player& p) {
    PayforUnLockInnRoom(p);
    return p.InnAddRoom();
}

void PlayerManager::PayforUnLockInnRoom(Player& p) {
    Pay(RoomCost(GetInnLevel(p) + 1), p);
}

// A room that is not in the table has not been unlocked, which is different from a vacant one. A
// vacant room holds either no value or an empty string, and both let the hero in; an occupied room
// fails, so release it first.
void PlayerManager::HeroEnterInn(int roomID, const std::string& heroID, Player& p) {
    const auto* room = p.GetInnRoomsAndHeros().Find(roomID);
    FC::Assert(room != nullptr, fmt::format("inn room need unlock {}", roomID));
    const std::string guest = room->value_or("");
    FC::Assert(guest.empty(), "faild enter inn " + heroID + ",inn room exit hero id=" + guest);
    p.InnRoomHeroChange(roomID, heroID);
}

// Empties the room but keeps it, so the inn's level stays the same.
void PlayerManager::ReleaseInnRoom(int roomID, Player& p) {
    p.InnRoomHeroChange(roomID, std::nullopt);
}

// Skips vacant rooms in both of their forms. Without a filter, guests of any faction are listed.
PlayerManager::IDs PlayerManager::GetInInnHeros(const Player& p, const FactionFilter& faction) const {
    IDs resting;
    for (const auto& [room, guest] : p.GetInnRoomsAndHeros()) {
        if (!guest || guest->empty()) continue;
        if (!faction || ConfigManager::Instance().GetHeroFaction(*guest) == faction) resting.push_back(*guest);
    }
    return resting;
}

IntTable<std::optional<std::string>> PlayerManager::GetAllInnRoomAndHeros(const Player& p) const {
    return p.GetInnRoomsAndHeros();
}

bool PlayerManager::CheckInnHero(const std::string& heroID, const Player& p) const {
    return FC::Contains(GetInInnHeros(p), heroID);
}

// Unlocked heroes minus those resting in the inn. `TeamHeroManager` draws its exchange candidates
// from this list.
PlayerManager::IDs PlayerManager::GetCanBattleHeroList(const Player& p, const FactionFilter& faction) const {
    IDs heroes = GetFactionUnlockedHeros(p, faction);
    for (const std::string& resting : GetInInnHeros(p, faction)) std::erase(heroes, resting);
    return heroes;
}

} // namespace Quorin
