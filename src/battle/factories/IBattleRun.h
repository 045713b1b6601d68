#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "data/Enums.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// By party slot; an empty slot is null.
using HeroInfos = std::vector<std::shared_ptr<HeroInfo>>;
/// The health of a boss and its parts, or of its forms; none before the first attempt at it.
using SavedHealth = std::optional<OrderedMap<std::string, int>>;

/// Where a run stands, as far as that shapes its next battle.
struct RunTerms {
    Quorin::GameMode GameMode = Quorin::GameMode::Faction;
    Quorin::Difficulty Difficulty = Quorin::Difficulty::Gallery;
    int Suffering = 0;
    /// Whether the statues count in a faction run.
    bool IdolEffect = true;
    /// A fixed challenge's row, and the floor of its route.
    int FixedModeIndex = 0;
    int Floor = 0;
    /// The boss that the current destiny card names; empty for any other card.
    std::string BossID;
    /// The officer; empty for none.
    std::string AwardCardID;
};

/// The run, as its battles see it.
class IBattleRun {
public:
    virtual ~IBattleRun() = default;

    virtual RunTerms Terms() const = 0;
    virtual HeroInfos GetHerosInParty() const = 0;
    virtual EquipSlots EquippedPieces() const = 0;

    virtual SavedHealth& SavedBossHp() = 0;
    /// Creating a boss that has forms fills this in, if it is none.
    virtual SavedHealth& SavedBossStatesHp() = 0;

    /// Applies the run's equipment, effects and buffs to a battle whose heroes have been placed.
    virtual void OnPreparingBattle(BattlePVE& battle) = 0;
};

} // namespace Quorin
