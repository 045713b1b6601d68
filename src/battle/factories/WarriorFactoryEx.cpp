/*
 * Leads from a living unit or a hero's record back to its table row, and from the row's skill IDs
 * to the skills the unit holds now. Lookups go through the shared `WarriorFactory`, so an unknown
 * ID throws there, except in `IsSummoned`, which answers false.
 */
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Buff.h"
#include "battle/units/Boss.h"
#include "data/HeroInfo.h"
#include "framework/Assert.h"

namespace Quorin::WarriorFactoryEx {

// Works on a copy, so the bonus does not reach the shared table row.
WarriorConfig Cfg(const HeroInfo& info) {
    WarriorConfig config = QuorinFactory::WarriorFactory().GetHeroCfg(info.ID);
    // Slots count from 0, so this is the fourth.
    if (info.ID == "IronKayle" && info.RuneSlotEquipped(3)) {
        for (int* stat : {&config.MaxHP, &config.MaxES, &config.ATK, &config.POW, &config.ARM, &config.RES}) {
            *stat = ScaleByPercent(*stat, 50);
        }
    }
    return config;
}

const WarriorConfig& HeroCfg(const Warrior* hero) {
    return QuorinFactory::WarriorFactory().GetHeroCfg(hero->ID);
}

const WarriorConfig& NpcCfg(const Warrior* npc) {
    return QuorinFactory::WarriorFactory().GetNpcCfg(npc->ID);
}

const Quorin::BossOrPartConfig& BossOrPartConfig(const Warrior* boss) {
    return QuorinFactory::WarriorFactory().GetBossCfg(boss->ID);
}

bool IsSummoned(const Warrior* unit) {
    return QuorinFactory::WarriorFactory().IsSummoned(unit->ID);
}

std::vector<std::string> GetAllSkillIDs(const Warrior* monster) {
    // These are the row's own skills; those of a form, and ones the factory adds itself, such as
    // `CounterAttack`, are not among them.
    if (Is<BossNpc>(monster)) return BossOrPartConfig(monster).Skills;
    if (const auto* part = As<BossPart>(monster)) {
        FC::Assert(part->Master, [&] { return "boss part " + part->ID + " has no master"; });
        // A part's row is kept inside its master's, so it is found through the master and not by
        // its own ID among the bosses.
        return BossOrPartConfig(part->Master).Subs.value().At(part->ID).Skills;
    }
    return NpcCfg(monster).Skills.value_or(std::vector<std::string>{});
}

std::vector<Skill*> GetAllSkills(const Warrior* monster) {
    std::vector<Skill*> skills;
    for (const std::string& id : GetAllSkillIDs(monster)) {
        Skill* active = monster->GetActiveSkillByID(id);
        // A null is kept, so that each position still matches the one in `GetAllSkillIDs`.
        skills.push_back(active ? active : monster->GetBuffByID(id));
    }
    return skills;
}

std::vector<Skill*> GetHeroAllSkills(const Warrior* hero, const std::function<bool(const Skill*)>& displayable) {
    std::vector<Skill*> skills = hero->AllSkills();
    // `displayable` must hold a function: calling an empty `std::function` throws.
    std::erase_if(skills, [&](const Skill* skill) { return !displayable(skill); });
    return skills;
}

} // namespace Quorin::WarriorFactoryEx
