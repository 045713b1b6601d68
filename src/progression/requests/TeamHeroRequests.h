#pragma once

#include <memory>
#include <string>

#include "progression/requests/Reply.h"

namespace Quorin {

class HeroInfo;

/// Everything that the player can ask of a run's party. Each is named after its op; the reasons are `Refusal`s.
namespace TeamHeroRequests {

void InTeam(const std::string& heroID, int slot, OnReply<> done = {});
void OutTeam(int slot, OnReply<> done = {});
/// Only some screens count these two towards the tasks, so that is left to the sender.
void EquipRune(const std::string& heroID, int slot, bool equip, OnReply<> done = {});
void SelBattleCard(const std::string& heroID, int cardIndex, OnReply<> done = {});
/// Counts towards the tasks by itself.
void Revive(const std::string& heroID, OnReply<> done = {});
/// Gives the newcomer. Should the two copies have drawn differently, it reloads `Me` and gives the server's.
void Exchange(const std::string& heroID, OnReply<std::shared_ptr<HeroInfo>> done = {});

/// These two give no reason.
void Upgrade(const std::string& heroID, OnReply<> done = {});
void CheatAddHero(const std::string& heroID, OnReply<> done = {});

} // namespace TeamHeroRequests
} // namespace Quorin
