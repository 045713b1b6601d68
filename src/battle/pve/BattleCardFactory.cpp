#include "battle/pve/BattleCardFactory.h"

#include <stdexcept>

#include "battle/rules/Battle.h"

namespace Quorin {

BattleCard* BattleCardFactory::Create(std::string_view type) {
    BattleCard* card = Make(type);
    card->IdolValue = Idols.At(type);
    return card;
}

BattleCard* BattleCardFactory::Make(std::string_view type) {
    if (type == "PT") return battle.Make<BattleCardPT>();
    if (type == "ES") return battle.Make<BattleCardES>();
    if (type == "ATK") return battle.Make<BattleCardATK>();
    if (type == "EN") return battle.Make<BattleCardEN>();
    throw std::runtime_error("unknown card type: " + std::string(type));
}

} // namespace Quorin
