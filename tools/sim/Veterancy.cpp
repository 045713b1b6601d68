/*
 * Turns the name of a difficulty into the progress a player would have by then, grants that
 * progress to a profile and draws a team from it. For picks the numbers, GrantTo unlocks what they
 * stand for, and ChooseTeam then relies on those unlocks. Both take equipment from BestPieces at
 * the same level, so the team's pieces are among those granted.
 */
#include "sim/Veterancy.h"

#include "battle/records/EquipFactory.h"
#include "data/GameData.h"
#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "progression/run/TeamInfo.h"

namespace Quorin::Sim {
namespace {

/// Those of the highest level, up to `level`, that the type has.
std::vector<std::string> BestPieces(EquipType type, int level) {
    std::vector<std::string> ids;
    // Goes down a level until something is found: asked for level 3 when the best weapon is level
    // 2, it returns the level 2 weapons. Trinkets match at whatever level they have, and level 0
    // gives nothing.
    for (; ids.empty() && level > 0; --level) {
        for (const std::string& id : GameData::Instance().Equips.Keys()) {
            const EquipPtr piece = EquipFactory::Instance().CreateEquip(id);
            if (piece->EquipType == type && (piece->Lv == level || type == EquipType::Trinket)) ids.push_back(id);
        }
    }
    return ids;
}

} // namespace

Veterancy Veterancy::For(std::string_view difficulty) {
    using enum Quorin::Difficulty;
    if (difficulty == "Mini") return {Mini, 1, 1, 0, 0, 0, 0};
    if (difficulty == "Easy") return {Easy, 1, 2, 1, 0, 1, 0};
    if (difficulty == "Normal") return {Normal, 1, 3, 2, 1, 3, 1};
    if (difficulty == "Hard") return {Hard, 1, 4, 3, 3, 5, 2};

    constexpr std::string_view prefix = "Suffering";
    // Checked against the table before the number is read, so "Suffering3" gives level 3 only if
    // the data has it.
    if (!difficulty.starts_with(prefix) || !GameData::Instance().Config.DifficultyInfoDic.Contains(difficulty)) {
        throw std::invalid_argument(fmt::format("no such difficulty: {}", difficulty));
    }
    const int level = std::stoi(std::string(difficulty.substr(prefix.size())));
    return {Suffering, level, 5, 4, 5, 7, 2};
}

void Veterancy::GrantTo(Player& profile) const {
    const GameData& data = GameData::Instance();
    profile.GuideFinished = true;
    // The difficulties are bits of a mask; those already unlocked stay.
    profile.UnlockedDifficulty |= static_cast<int>(Difficulty);
    FC::ForEach(data.Config.FactionInfoDic, [&](int index, const auto& entry) {
        // Leaves this entry only; the first Factions entries in table order are granted.
        if (index >= Factions) return;
        profile.UnLockBuilding(entry.first);
        for (const std::string& hero : entry.second.GetAllHeros()) profile.UnLockHero(hero);
        for (int level = 0; level < FactionLevel; ++level) profile.FactionLevelUp(entry.first);
    });
    profile.UnLockBuilding("Statue");
    for (const std::string& statue : profile.StatueDics.Keys()) profile.ChangeStatueLevel(statue, StatueLevel);

    if (EquipLevel == 0) return;
    profile.UnLockBuilding("Armory");
    for (const EquipType type : {EquipType::Weapon, EquipType::Armor, EquipType::Trinket, EquipType::Potion}) {
        for (const std::string& id : BestPieces(type, EquipLevel)) profile.UnLockEquip(id);
    }
}

TeamInfo Veterancy::ChooseTeam(const Player& profile, SRandom& dice) const {
    const auto& factions = GameData::Instance().Config.FactionInfoDic;
    const auto isOpen = [&](const std::string& id) {
        // A faction's building has the same ID as the faction, as GrantTo unlocks it.
        return factions.At(id).selectable != 0 && FC::Contains(profile.GetUnLockBuilding(), id);
    };
    TeamInfo team;
    team.Faction = FC::GetRamdomElemWithFilter(factions.Keys(), isOpen, dice);
    team.Heros = FC::GetRandom(factions.At(team.Faction).GetAllHeros(), PlayerInfo::HeroNum, dice);

    const auto choose = [&](EquipType type) {
        return FC::TryGetRandomOne(BestPieces(type, EquipLevel), nullptr, dice);
    };
    // Must come before the slots are written, as the trinkets are copied through a bare pointer.
    team.Equips.resize(PlayerInfo::EquipSlotNum);
    team.Equips[0] = choose(EquipType::Weapon);
    team.Equips[1] = choose(EquipType::Armor);
    // Trinkets take slots 2 and 3, so there may be two at most; a third would land in the potion's
    // slot.
    std::ranges::copy(FC::GetRandom(BestPieces(EquipType::Trinket, EquipLevel), Trinkets, dice), &team.Equips[2]);
    team.Equips[4] = choose(EquipType::Potion);
    return team;
}

} // namespace Quorin::Sim
