#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Table.h"
#include "progression/requests/Reply.h"
#include "progression/tasks/TaskEnums.h"

namespace Quorin {

class GamePlayerInfos;
class Player;

/// Everything that the player can ask of the save slots and the home base. Each is named after its op, and counts
/// towards the tasks by itself.
namespace PlayerRequests {

// Slots

/// Reloads the slots from disk, and gives them by ID. A slot whose file held no profile has null.
void GetAllPlayerData(OnReply<Table<std::shared_ptr<Player>>> done);
void CreateNewPlayer(int slot, bool hardCore, OnReply<std::shared_ptr<Player>> done);
/// Also deletes the slot's tasks.
void DeleteSaveData(int slot, OnReply<> done = {});
/// Makes `p` the client's `Me`, and loads its tasks.
void EnterGameWithData(std::shared_ptr<Player> p, OnReply<> done = {});
void PlayerExitGame();
void LoadLocalData(OnReply<std::shared_ptr<GamePlayerInfos>> done);
void OverrideLocalData(const std::shared_ptr<GamePlayerInfos>& bundle, OnReply<> done = {});

// Buildings

/// Both give the new level. Only the first gives a reason.
void UpgradeIdol(const std::string& statue, OnReply<int> done = {});
void FactionLevelUp(const std::string& faction, OnReply<int> done = {});
void AddInnRoom(OnReply<> done = {});
void InnHeroEnter(int room, const std::string& heroID, OnReply<> done = {});
void InnHeroRemove(int room, OnReply<> done = {});
void EquipUnLock(const std::string& equipID, OnReply<> done = {});
void SetDefaultEquip(const std::string& equipID, int slot, OnReply<> done = {});
void UnLockOfficer(const std::string& officerID, OnReply<> done = {});
/// The default officer.
void SetDefault(const std::optional<std::string>& officerID, OnReply<> done = {});

// Rewards of the task book, which records them itself

void AddMoney(const std::vector<std::string>& names, const std::vector<int>& amounts, OnReply<> done = {});
void UnLockHero(const std::string& heroID, OnReply<> done = {});
/// Or a faction.
void UnLockBuilding(const std::string& id, OnReply<> done = {});
/// Whichever of those three the type calls for; nothing for an unknown type.
void GrantReward(RewardTypeEnum type, const std::vector<std::string>& keys, const std::vector<int>& values,
                 OnReply<> done = {});
void UnlockDifficulty(int bits, OnReply<> done = {});

// Tutorial

void StartGuide(int stepID, OnReply<> done = {});
void MoveOnGuide(OnReply<> done = {});
/// Finishes only the server's copy: the tutorial first has to leave its battle, and then finishes the client's.
void FinishGuideCheat(OnReply<> done = {});

// The start of a run. These are saved only with the next request that saves.

void SelectFactionInAdjust(const std::string& faction, OnReply<> done = {});
void SelectHeroInAdjust(const std::string& heroID, OnReply<> done = {});
void SelectDifficulty(Difficulty diff, int sufferingLv, OnReply<> done = {});

} // namespace PlayerRequests
} // namespace Quorin
