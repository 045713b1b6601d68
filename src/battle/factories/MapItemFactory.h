#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/Forward.h"

namespace Quorin::MapItemFactory {

/// The number by which the item table names an environment; throws for an unknown one.
int MapId(std::string_view environment);

/// The items that may turn up at random there, in table order. The list is kept for each environment until an item
/// is added to or removed from the table (an item's environments or obstacle mark changed in place are not seen), and
/// stays good until the next call.
const std::vector<std::string>& AvailableItems(std::string_view environment);

ItemOnMap* Create(std::string_view id, Battle& battle);

} // namespace Quorin::MapItemFactory
