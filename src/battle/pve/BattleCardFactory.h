#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "battle/pve/BattleCard.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// The only maker of cards. The battle owns it and the cards.
class BattleCardFactory {
public:
    BattleCardFactory(Battle& battle, OrderedMap<std::string, int> idols) : Idols(std::move(idols)), battle(battle) {}

    /// Statue to its value in this battle; every card type needs an entry.
    OrderedMap<std::string, int> Idols;

    BattleCard* Create(std::string_view type);

private:
    BattleCard* Make(std::string_view type);

    Battle& battle;
};

} // namespace Quorin
