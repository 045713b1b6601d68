#include "battle/pve/BattleCardFactory.h"

#include <stdexcept>

#include "battle/rules/Battle.h"

namespace Quorin {

BattleCardFactory::BattleCardFactory(Battle& battle, OrderedMap<std::string, int> idols)
    : Idols(std::move(idols)), battle(battle) {
    for (std::size_t type = 0; type < Types.size(); ++type) {
        if (const int* value = Idols.Find(Types[type])) idolOfType[type] = *value;
    }
}

BattleCard* BattleCardFactory::Create(std::string_view type) {
    const std::size_t known = TypeOf(type);
    BattleCard* card = Make(known);
    // A type without an entry fails as the lookup does.
    card->IdolValue = idolOfType[known] ? *idolOfType[known] : Idols.At(type);
    return card;
}

// Each name at a known index, so that it is compared at a known length and in line rather than through `memcmp`.
std::size_t BattleCardFactory::TypeOf(std::string_view type) {
    static_assert(Types.size() == 4);
    if (type == Types[0]) return 0;
    if (type == Types[1]) return 1;
    if (type == Types[2]) return 2;
    if (type == Types[3]) return 3;
    throw std::runtime_error("unknown card type: " + std::string(type));
}

BattleCard* BattleCardFactory::Make(std::size_t type) {
    switch (type) {
        case 0: return battle.Make<BattleCardPT>();
        case 1: return battle.Make<BattleCardES>();
        case 2: return battle.Make<BattleCardATK>();
        default: return battle.Make<BattleCardEN>();
    }
}

} // namespace Quorin
