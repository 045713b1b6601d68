#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "battle/pve/BattleCard.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// The only maker of cards. The battle owns it and the cards.
class BattleCardFactory {
public:
    BattleCardFactory(Battle& battle, OrderedMap<std::string, int> idols);

    /// Statue to its value in this battle; every card type needs an entry. Fixed for the battle, so that each type's
    /// value is looked up once: a round deals dozens of cards.
    const OrderedMap<std::string, int> Idols;

    BattleCard* Create(std::string_view type);

private:
    /// The card types, in the order they are told apart.
    static constexpr std::array<std::string_view, 4> Types{"PT", "ES", "ATK", "EN"};

    static std::size_t TypeOf(std::string_view type);
    BattleCard* Make(std::size_t type);

    Battle& battle;
    /// Each type's entry of `Idols`, where it has one.
    std::array<std::optional<int>, Types.size()> idolOfType;
};

} // namespace Quorin
