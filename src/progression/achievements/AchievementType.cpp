/*
 * Pairs each achievement type with its name by position, so that names in the table can be turned
 * into types and back.
 */
#include "progression/achievements/AchievementType.h"

namespace Quorin {

std::span<const Enumerator> Enumerators(AchievementType) {
    static constexpr auto all =
        NumberInOrder({"Adventurer",       "Rookie",         "PerfectVictory",  "DoubleUp",
                       "LegionCommander",  "Artifacts",      "LegendaryHunter", "DuelOfDestiny",
                       "SeeTheWorld",      "WeaponMaster",   "ArmorMaster",     "JewelryMaster",
                       "Warband",          "Slayer",         "DawnBreaker",     "BestCommander",
                       "DungeonConqueror", "Versatility",    "LetsSolo",        "Survival",
                       "EyesForEyes",      "Invincible",     "MageMustDie",     "ProbationaryMerchant",
                       "Mercenary",        "PerfectJourney", "SocialButterfly", "HeartOfGold",
                       "MasterOfTactic",   "OneWithNothing", "Blitzkrieg",      "Breaker"});
    // Catches a name left out or added: 32 names end at 31, the value of `Breaker`. Two names
    // swapped before the last would still pass, so keep the order of the enum.
    static_assert(all.back().Value == static_cast<int>(AchievementType::Breaker));
    return all;
}

} // namespace Quorin
