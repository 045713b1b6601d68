#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "data/Currency.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// The three offers after a battle. No rule fills it, but it is part of the save format.
class BattleReward final : public SerializableData {
public:
    using Currencies = std::optional<std::vector<std::shared_ptr<Currency>>>;

    std::optional<std::string> BattleType;
    int Floor = 0;
    std::shared_ptr<Quorin::HeroInfo> HeroInfo;
    EquipPtr Equip;
    std::optional<std::vector<std::string>> RewardCards{std::in_place};
    Currencies BattleCurrency{std::in_place};
    Currencies ChestCardCurrency{std::in_place};
    /// The kind of offer that the player chose.
    std::optional<std::string> SelectType;

    bool Selected() const { return SelectType.has_value(); }

protected:
    void Sync() override;
};

} // namespace Quorin
