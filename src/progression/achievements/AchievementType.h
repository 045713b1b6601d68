#pragma once

#include "data/EnumNames.h"

namespace Quorin {

/// The numbers stand in the achievement file, the names in the achievement table.
enum class AchievementType {
    Adventurer,
    Rookie,
    PerfectVictory,
    DoubleUp,
    LegionCommander,
    Artifacts,
    LegendaryHunter,
    DuelOfDestiny,
    SeeTheWorld,
    WeaponMaster,
    ArmorMaster,
    JewelryMaster,
    Warband,
    Slayer,
    DawnBreaker,
    BestCommander,
    DungeonConqueror,
    Versatility,
    LetsSolo,
    Survival,
    EyesForEyes,
    Invincible,
    MageMustDie,
    ProbationaryMerchant,
    Mercenary,
    PerfectJourney,
    SocialButterfly,
    HeartOfGold,
    MasterOfTactic,
    OneWithNothing,
    Blitzkrieg,
    Breaker,
};

std::span<const Enumerator> Enumerators(AchievementType);

} // namespace Quorin
