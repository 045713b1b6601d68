#pragma once

#include <string>

#include "battle/records/Equip.h"
#include "progression/requests/Reply.h"

/// Everything that the player can ask of a run's equipment. Each is named after its op; the reasons are `Refusal`s.
namespace Quorin::EquipRequests {

/// These three give no reason.
void DoEnchan(const std::string& euid, EnchantAttrType kind, OnReply<> done = {});
void DoReforge(const std::string& euid, int slot, OnReply<> done = {});
void EquipLevelUp(const std::string& euid, const std::string& upgradeID, OnReply<EquipPtr> done = {});

/// Gives the new piece. Should the two copies have drawn differently, it reloads `Me` and gives the server's.
void EquipExchange(const std::string& euid, OnReply<EquipPtr> done = {});

void Set(const std::string& euid, OnReply<> done = {});
void Unset(const std::string& euid, OnReply<> done = {});
/// Counts towards the tasks by itself.
void UnsetAndSet(int slot, const std::string& euid, OnReply<> done = {});

} // namespace Quorin::EquipRequests
