/*
 * Decides the achievements that need memory, each at the event it is bound to. A check updates the
 * object's own progress, then answers whether the goal is met; true means earned. The collecting
 * ones add IDs to a list and compare it with the full set from the battle or equipment
 * configuration, so the goal follows that data. Others count, or read a flag that a trigger set
 * earlier. Slayer needs two calls per attack, `AttackTrigger` and then `CheckOnAttackEnd`.
 */
#include "progression/achievements/TrackedAchievements.h"

#include <algorithm>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/frames/Channeling.h"
#include "battle/records/EquipFactory.h"
#include "battle/units/Boss.h"
#include "framework/FC.h"
#include "progression/ProgressionHost.h"
#include "progression/profile/Player.h"

namespace Quorin::Achievements {
namespace {

using IDs = std::vector<std::string>;

// Only weapons and armor are held to this level; trinkets pass no level at all.
constexpr int TopEquipLevel = 7;

/// False when it was there already.
bool Collect(IDs& collection, const std::string& id) {
    if (FC::Contains(collection, id)) return false;
    collection.push_back(id);
    return true;
}

// Order, repeats and extra IDs in `collection` do not matter: {b, c, a} has all of {a, b}. An
// empty `wanted` gives true.
bool HasAll(const IDs& collection, const IDs& wanted) {
    return std::ranges::all_of(wanted, [&](const std::string& id) { return FC::Contains(collection, id); });
}

/// Whether `item` is the piece that completes the collection of that type: of one level, or of all.
bool Completes(IDs& collection, const ITrialElem& item, EquipType type, std::optional<int> level) {
    const auto* piece = dynamic_cast<const Equip*>(&item);
    // The type is tested before `Collect`, so other items leave no trace. A repeated ID ends here,
    // so only a new piece can complete the set. The level is not tested: a lower piece is recorded
    // too, but the filter below does not ask for it.
    if (!piece || piece->EquipType != type || !Collect(collection, piece->ID)) return false;
    return HasAll(collection, EquipFactory::Instance().GetEquipIDByFilter([&](const EquipConfig& row) {
        return row.Type() == type && (!level || row.Lv == *level);
    }));
}

// Compares `type` with the static `Type` of each class and builds the one that matches. Without a
// match `made` stays null.
template <class... Classes>
std::unique_ptr<Achievement> CreateAmong(AchievementType type) {
    std::unique_ptr<Achievement> made;
    ((Classes::Type == type ? void(made = std::make_unique<Classes>()) : void()), ...);
    return made;
}

} // namespace

// A new tracked class has to join this list, or its type yields null.
std::unique_ptr<Achievement> CreateTracked(AchievementType type) {
    return CreateAmong<PerfectVictory, LegendaryHunter, SeeTheWorld, WeaponMaster, ArmorMaster, JewelryMaster, Slayer,
                       DawnBreaker, Versatility, MageMustDie, MasterOfTactic>(type);
}

bool PerfectVictory::CheckOnBattleEnd(const PlayerInfo&, const std::string& battleType, WinInfo winner,
                                      const HeroHPPercents&) {
    return !Wounded && battleType == "Boss" && winner == WinInfo::Win;
}

// The death of a part is only noted; the death of Yan decides. With parts {A, B} and only A noted
// by then, the answer is false, and B dying later does not change it. `step` tells the error
// report how far the method came, 0 meaning that the configuration could not be read.
bool LegendaryHunter::CheckOnWarriorDie(const Player*, Battle&, Warrior* unit) {
    constexpr char quarry[] = "Yan";
    int step = 0;
    try {
        const IDs allParts = QuorinFactory::WarriorFactory().GetBossCfg(quarry).Subs.value().Keys();
        step = 1;
        if (const auto* part = As<BossPart>(unit); part && part->Master->ID == quarry) Parts.push_back(part->ID);
        step = 2;
        if (unit->ID != quarry) return false;
        step = 3;
        return HasAll(Parts, allParts);
    } catch (const std::exception& error) {
        ProgressionHost::Instance().SaveAndSendError(fmt::format("{} at step {}", error.what(), step), "");
        return false;
    }
}

// The list is compared after every death, so once it is complete this stays true for ordinary
// units too.
bool SeeTheWorld::CheckOnWarriorDie(const Player*, Battle&, Warrior* unit) {
    if (Is<BossNpc>(unit)) Collect(Bosses, unit->ID);
    return HasAll(Bosses, QuorinFactory::WarriorFactory().GetBossConfigDic().Keys());
}

bool WeaponMaster::CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem& item) {
    return Completes(Weapons, item, EquipType::Weapon, TopEquipLevel);
}

bool ArmorMaster::CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem& item) {
    return Completes(Armors, item, EquipType::Armor, TopEquipLevel);
}

bool JewelryMaster::CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem& item) {
    return Completes(Trinkets, item, EquipType::Trinket, std::nullopt);
}

// Has to run before the damage lands, since it compares health with the maximum: an enemy at 30 of
// 30 is noted, one at 29 of 30 is not. An attack that finds nobody unhurt leaves no entry.
void Slayer::AttackTrigger(int attackID, const AttackerWrap& attacker, AllTargets targets) {
    if (attacker.Attacker->Team != Teams::Player) return;
    std::vector<const Warrior*> unhurt;
    for (const TargetWrap* hit : targets) {
        const Warrior* unit = hit->Target;
        if (unit->Team == Teams::Enemy && unit->HP == unit->MaxHP) unhurt.push_back(unit);
    }
    if (!unhurt.empty()) UniqueSigns[attackID] = std::move(unhurt);
}

bool Slayer::CheckOnAttackEnd(const Player*, Battle&, int attackID, const AttackerWrap&, AllTargets, Skill*) {
    // Taken out, because IDs start again with each battle and the units die with theirs.
    const auto sign = UniqueSigns.extract(attackID);
    // An attack without an entry gives an empty node, which counts as false.
    return sign && std::ranges::any_of(sign.mapped(), &Warrior::IsDead);
}

bool DawnBreaker::CheckOnBattleEnd(const PlayerInfo& run, const std::string&, WinInfo winner, const HeroHPPercents&) {
    const auto isTheCode = [](const EquipPtr& piece) { return piece && piece->ID == "CodeofDarkness"; };
    // Empty slots are null, hence the test in `isTheCode`. A battle lost or fought without the
    // piece adds nothing, but does not break the count either.
    if (winner == WinInfo::Win && std::ranges::any_of(run.Equipped(), isTheCode)) ++Wins;
    return Wins >= 5;
}

bool Versatility::CheckOnBattleEnd(const PlayerInfo& run, const std::string&, WinInfo winner, const HeroHPPercents&) {
    if (winner != WinInfo::Win) return false;
    // Places in the party can be empty. Heroes add up over all battles won, not within one party.
    for (const auto& hero : run.HeroIdInParty) {
        if (hero) Collect(HeroIDs, *hero);
    }
    return HasAll(HeroIDs, QuorinFactory::WarriorFactory().GetHeroIDs());
}

bool MageMustDie::CheckOnBreakChanneling(Channeling* spell) {
    if (Is<BossNpc>(spell->Owner)) ++BreakTimes;
    return BreakTimes >= 5;
}

// `Trigger` is the spoiler: one `EnchantTrigger` since the game started makes this false.
bool MasterOfTactic::CheckOnGameEnd(const Player& p) {
    return p.Run().GameCleared() && p.Run().Difficulty >= Difficulty::Hard && !Trigger;
}

} // namespace Quorin::Achievements
