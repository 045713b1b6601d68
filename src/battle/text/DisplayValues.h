#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "data/HeroInfo.h"
#include "data/rows/BattleRows.h"

/// The numbers that panels and tips show for heroes and skills. The rules never read them.
namespace Quorin::DisplayValues {

/// What a set of equipment adds to a hero.
struct EquipBonus {
    int MaxHP = 0, MaxES = 0, ATK = 0, POW = 0, ARM = 0, RES = 0;
    bool operator==(const EquipBonus&) const = default;
};

/// Of a unit in battle, or of a monster. Only a hero needs `info`.
std::string Desc(const Skill& skill, const Warrior* warrior, const HeroInfo* info);
/// Of a hero outside battle.
std::string DescWithHeroEquipRune(const Skill& skill, const HeroInfo& info, const EquipSlots& equips = {});
std::string DescWithAttrs(const Skill& skill, const WarriorConfig& attrs, const HeroInfo& info);
std::string NpcSkillValueReplace(const Warrior* warrior, const Skill* skill, const std::string& desc);

WarriorConfig HeroAttrsInBattle(const Warrior& hero);
WarriorConfig HeroCfgWithEquip(const HeroInfo& info, const EquipSlots& equips = {});
EquipBonus EquipValueAttrs(const EquipSlots& equips, const HeroInfo& info);
/// The marks for health, shield, attack, power, armour and resistance; all empty for a dead hero.
std::array<std::string, 6> ExtValueByEquip(const HeroInfo& info, const EquipSlots& equips);
/// "(+5)" or "(-2)" in its colour.
std::string AddMark(int bonus);

int GetActiveSkillCost(const ActiveSkill& skill, const HeroInfo& info);
std::optional<std::vector<std::string>> ShowPattern(const PatternSkill* skill,
                                                    const std::array<bool, HeroInfo::RuneSlots>& runes);
/// Those that the player is shown. They have neither owner nor battle.
std::vector<std::shared_ptr<Skill>> GetBornSkill(const HeroInfo& info);

bool Displable(const Skill* skill);
bool BuffIconDisplable(const Buff& buff);
bool BuffIconDisplable(std::string_view buffID);

/// A new piece for each that this one can become.
std::vector<EquipPtr> LevelUpEquips(const Equip& equip);

} // namespace Quorin::DisplayValues
