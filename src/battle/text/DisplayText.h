#pragma once

#include <string>

#include "battle/Forward.h"
#include "data/ClientConfig.h"

namespace Quorin {

class EnchantAttr;

/// The texts of `ClientConfig`, asked for by the things of a battle instead of their IDs.
namespace DisplayText {

std::string Name(const Warrior& warrior);
std::string Name(const ItemOnMap& item);
std::string Desc(const ItemOnMap& item);
std::string Name(const Skill& skill);
std::string BuffName(const Buff& buff);
std::string BuffDesc(const Buff& buff);

EquipDesc Desc(const Equip& equip);
/// A line of the piece's stats, then a line for each attribute.
std::string EquipFuncDesc(const Equip& equip);
std::string Desc(const EnchantAttr& enchantment);

/// Empty without a battle, and for the tutorial's.
std::string WinConditionDesc(const Battle* battle);
std::string LoseConditionDesc(const Battle* battle);

} // namespace DisplayText
} // namespace Quorin
